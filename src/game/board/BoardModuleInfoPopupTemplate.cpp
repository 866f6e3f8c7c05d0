/*
 * Describes the module dialog as four blocks: picture with heading, effect, set panel and buttons.
 * The helpers bind their elements to the popup's fields and leave texts blank and changing
 * pictures empty or hidden, for UpdateUI to fill from the module. Build has to add the popup
 * component first, because the helpers write into its fields.
 */
#include "game/board/BoardModuleInfoPopup.h"
#include "game/diggers/DiggerLook.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;
using ui::Element;

constexpr float kIconSize = 190;
// The upgrade button, which also carries a price, is made 20 wider than this.
constexpr Vec2 kButtonSize{190, 112};

Element Picture(BoardModuleInfoPopup& popup) {
  Element picture = ui::Stack().Size(kIconSize);
  // The order matters, as UpdateUI counts these backgrounds from grade 1 upwards. They lie on the
  // same spot and start hidden, and one is switched on for the module's grade.
  for (const theme::Grade grade : {theme::Grade::Uncommon, theme::Grade::Epic, theme::Grade::Legend}) {
    picture.Add(theme::Tile(grade, {}, kIconSize).Anchor(anchor::kCenter).Hidden().Bind(popup.gradeBgList));
  }
  // The picture takes 0.8 of the tile, 152 of 190, which leaves a border of 19 on each side for
  // the grade to show.
  return picture.Add(theme::Bob(ui::Image().Size(kIconSize * 0.8f).Bind(popup.icon), 4, 2))
      .Add(diggers::LevelUpBurst(kIconSize + 40).Anchor(anchor::kCenter).Hidden().Bind(popup.levelUpEffectObj));
}

Element Heading(BoardModuleInfoPopup& popup) {
  // A long name takes a second line beside the picture rather than shrink far below the other modules' names.
  return ui::Column({.gap = 4, .align = Align::Start},
                    theme::Text(Style::CardTitle)
                        .MaxLines(2)
                        .AlignText(TextAlign::Left)
                        .Name("ModuleName")
                        .Bind(popup.moduleNameText),
                    theme::Pill(theme::Text().Tint(theme::kGold).Bind(popup.moduleLevelText)).Height(46),
                    theme::Text(Style::CardNote).Width(330).Bind(popup.moduleDescText));
}

// The spacer takes up the free width, keeping the title at the left and the value at the right
// whatever their lengths. The value arrives with its own colour tag around the gain.
Element Effect(BoardModuleInfoPopup& popup) {
  return theme::Well(ui::Row({.gap = 12},
                             theme::Text(Style::CardLabel).Tint(theme::kPlum).Bind(popup.moduleOptionTitleText),
                             ui::Spacer(), theme::Text(Style::CardLabel).Bind(popup.moduleOptionValueText)))
      .FillWidth();
}

Element SetPanel(BoardModuleInfoPopup& popup) {
  // Ties a picture and a name to the fields that UpdateUI recolours together. The least width of
  // 112 keeps a part with a short or empty name from collapsing: four such parts and three gaps of
  // 10 need 478.
  const auto part = [](const char* art, Ref<Image>& mark, Ref<Label>& name) {
    // A long name takes the room that its shorter neighbours leave, and a second line, rather than shrinking.
    return ui::Column({.gap = 2}, ui::Image(art).Size(64).Bind(mark),
                      theme::Text(Style::CardNote).FontSize(22).Wrap().MaxWidth(168).MaxHeight(54).Bind(name))
        .MinSize(112, 0);
  };
  // The weapons stand at the two ends with machine and floor between them. Both use the same art,
  // so only the bound fields tell left from right.
  const Element parts = ui::Row({.gap = 10}, part("UI/Board/Rig_Weapon", popup.leftWeaponIcon, popup.leftWeaponName),
                                part("UI/Board/Rig_Machine", popup.machineIcon, popup.machineName),
                                part("UI/Board/Rig_Floor", popup.boardIcon, popup.boardName),
                                part("UI/Board/Rig_Weapon", popup.rightWeaponIcon, popup.rightWeaponName));
  // The set's details and the note for modules without one share a stack. Both start hidden, and
  // UpdateUI shows one or the other: grade 1 gets the note, higher grades the details.
  const Element set =
      ui::Column({.gap = 8}, theme::Text(Term("Page/Board_Set_Title"), Style::CardLabel).Tint(theme::kPlum), parts,
                 theme::Text(Style::CardBody).FontSize(26).Bind(popup.setEffectText))
          .Hidden()
          .Bind(popup.setEffectObj);
  const Element none = theme::Text(Term("Page/Board_No_Set"), Style::CardNote).Hidden().Bind(popup.noSetEffectObj);
  return theme::Well(ui::Stack(set, none)).FillWidth();
}

// Equip and unequip are both built here, and UpdateUI leaves one active. The buttons then seen
// measure 190 + 190 + 210 and two gaps of 14, or 618, which fits the dialog's 680, where all four
// would need 822.
Element Buttons(BoardModuleInfoPopup& popup) {
  const auto plain = [](const char* name, const char* term, theme::Hue hue) {
    return theme::Button(name, Term(term), hue).Size(kButtonSize.x, kButtonSize.y);
  };
  // Only the upgrade allows rapid taps, since a player may raise several levels in a row; its
  // handler looks up level and price afresh for each tap.
  return ui::Row({.gap = 14},
                 plain("Btn_Board_Merge", "Page/Board_Merge", theme::Hue::Violet)
                     .OnTap(popup, &BoardModuleInfoPopup::OnClickSynthesis),
                 plain("Btn_Board_Equip", "Page/Digger_Equip", theme::Hue::Green)
                     .OnTap(popup, &BoardModuleInfoPopup::OnClickEquip)
                     .Bind(popup.equipButton),
                 plain("Btn_Board_UnEquip", "Page/Digger_UnEquip", theme::Hue::Violet)
                     .OnTap(popup, &BoardModuleInfoPopup::OnClickUnEquip)
                     .Bind(popup.unEquipButton),
                 theme::PriceButton("Btn_Board_Upgrade", Term("Common/Common_Upgrade"))
                     .Size(kButtonSize.x + 20, kButtonSize.y)
                     .Do(theme::AllowRapidTaps)
                     .OnTap(popup, &BoardModuleInfoPopup::OnClickUpgrade)
                     .Bind(popup.upgradeButton));
}

}  // namespace

void BoardModuleInfoPopup::Build(Node& root) {
  auto& popup = root.Add<BoardModuleInfoPopup>();
  const Element content = ui::Column({.gap = 16}, ui::Row({.gap = 20}, Picture(popup), Heading(popup)), Effect(popup),
                                     SetPanel(popup), Buttons(popup));
  // From here on the bound fields point at real nodes, so SetData can fill them once the popup has
  // been built.
  theme::Dialog(root, Term("Page/Board_Info_Title"), content, {.width = 680});
  // The top bar is added to the root, outside the dialog, and Start then chooses which currencies
  // it shows.
  lobby::SafePanel().Add(HUD_Top::Describe().Bind(popup.topHUD)).AddTo(root);
}

namespace {

// Ties the name under which the popup is asked for to the function that builds it.
const Template kBoardModuleInfoPopup{"PopupBoardInfo", BoardModuleInfoPopup::Build};

}  // namespace
}  // namespace velkaro
