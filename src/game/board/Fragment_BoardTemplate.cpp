#include "engine/anim/Animator.h"
#include "engine/ui/Spotlight.h"
#include "game/board/BoardFragment_Gacha.h"
#include "game/board/BoardFragment_Manage.h"
#include "game/board/BoardModuleSlot.h"
#include "game/board/Fragment_Board.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;
using theme::Style;
using ui::Element;

constexpr Insets kPageInsets{16, 6, 16, 44};
constexpr float kSlotSize = 116;
constexpr float kSwitchSeconds = 0.2f;

struct PartLook {
  E_BoardModulePartsType parts;
  const char* label;
  const char* emptyArt;
};
constexpr PartLook kParts[] = {{Weapon_L, "Page/Board_Rig_Weapon_L", "UI/Board/Rig_Weapon"},
                               {Machine, "Page/Board_Rig_Machine", "UI/Board/Rig_Machine"},
                               {Floor, "Page/Board_Rig_Floor", "UI/Board/Rig_Floor"},
                               {Weapon_R, "Page/Board_Rig_Weapon_R", "UI/Board/Rig_Weapon"}};

Element Slot(Fragment_Board& page, const PartLook& look) {
  return ui::Widget<BoardModuleSlot>([&page, look](BoardModuleSlot& slot) {
    slot.partsType = look.parts;
    const Element face = ui::Stack(theme::Tile(theme::Grade::Common, {}, kSlotSize),
                                   ui::Image(look.emptyArt).Size(kSlotSize * 0.7f).Alpha(0.55f).Bind(slot.slotTypeIcon),
                                   ui::Image().Size(kSlotSize * 0.8f).Hidden().Bind(slot.icon));
    return ui::Column({.gap = 0},
                      theme::Tappable(fmt::format("Btn_Board_Slot_{}", look.parts), face)
                          .Size(kSlotSize)
                          .OnTap(page, [&page, parts = look.parts] { page.OnClickWeaponWeaponSlot(parts); })
                          .Bind(slot.button),
                      theme::Text(Term(look.label), Style::Small).FontSize(22).Tint(theme::kLilac));
  });
}

/// The rig as it will dig: the deck, the machine standing on it and a gun hanging under each end.
Element Rig(Fragment_Board& page) {
  // Narrow enough to keep clear of the top bar's buttons down the right edge.
  const Element deck = ui::Image().Size(500, 62).Anchor(anchor::kBottom).At(0, 60).Bind(page.boardImg);
  const Element machine = theme::Bob(ui::Image().Size(190, 150).Bind(page.machineImg), 4, 2.2f)
                              .Anchor(anchor::kBottom, anchor::kBottom)
                              .At(0, 112);
  const auto weapon = [](Vec2 corner, float x, Ref<Image>& field) {
    return theme::Sway(ui::Image().Size(104).Hidden().Bind(field), 4, 1.8f).Anchor(corner).At(x, 0);
  };
  return ui::Stack(theme::Glow(theme::kViolet.WithAlpha(0.7f), 560).Anchor(anchor::kCenter),
                   weapon(anchor::kBottomLeft, 126, page.leftWeaponImg),
                   weapon(anchor::kBottomRight, -126, page.rightWeaponImg), deck, machine)
      .FillWidth()
      .Height(236);
}

void AddSwitchClips(Fragment_Board& page, Animator& animator) {
  Node& gacha = page.gachaFragment->node;
  Node& manage = page.manageFragment->node;
  animator.AddClip("UI_Page_Board_Gacha_Show", kSwitchSeconds)
      .Active(gacha, {{0, true}})
      .Active(manage, {{0, false}})
      .Fade(gacha, {{0, 0}, {kSwitchSeconds, 1}})
      .MoveX(gacha, {{0, -60}, {kSwitchSeconds, 0, Ease::OutCubic}});
  animator.AddClip("UI_Page_Board_Equip_Show", kSwitchSeconds)
      .Active(gacha, {{0, false}})
      .Active(manage, {{0, true}})
      .Fade(manage, {{0, 0}, {kSwitchSeconds, 1}})
      .MoveX(manage, {{0, 60}, {kSwitchSeconds, 0, Ease::OutCubic}});
}

Element Arrow(Ref<Node>& field) {
  return ui::Stack(theme::Bob(ui::Image("UI/Hand").Size(84), 14, 0.7f)).Size(84).Hidden().Bind(field);
}

}  // namespace

void Fragment_Board::Build(Node& root) {
  auto& page = root.Add<Fragment_Board>();
  page.animator = root.Add<Animator>(TimeBase::Real);
  const Element slotRow =
      ui::Row({.gap = 18},
              ui::Each(kParts, [&page](const PartLook& look) { return Slot(page, look).Bind(page.slots); }))
          .Name("BoardSlots");
  const Element subPages = ui::Stack(BoardFragment_Gacha::Describe().Fill().Bind(page.gachaFragment),
                                     BoardFragment_Manage::Describe().Fill().Hidden().Bind(page.manageFragment));
  const Element body =
      ui::Column({.gap = 10}, Rig(page), theme::Panel(Element(slotRow).Bind(page.slotRowNode)).FillWidth(),
                 theme::Tabs({{"Btn_Board_Tab_Draw", Term("Page/Board_Tab_Draw")},
                              {"Btn_Board_Tab_Modules", Term("Page/Board_Tab_Modules")}})
                     .Bind(page.tabs),
                 Element(subPages).Flex().FillWidth());
  const Element selector = ui::Stack(theme::Bob(theme::Pill(theme::Text(Term("Page/Board_Choose_Side"))).Height(60), 6)
                                         .Anchor(anchor::kTop)
                                         .At(0, -150))
                               .Fill()
                               .Name("WeaponSelector")
                               .Hidden()
                               .Do([&page](Node& mask) {
                                 auto& spotlight = mask.Add<Spotlight>();
                                 spotlight.color = Color::Hex(0x120b2b, 0.82f);
                                 spotlight.target = *page.slotRowNode;
                               })
                               .Bind(page.weaponSelector);
  ui::Stack(Element(body).Fill(kPageInsets), selector, Arrow(page.weaponSelectorArrL), Arrow(page.weaponSelectorArrR))
      .Fill()
      .Into(root);
  AddSwitchClips(page, *page.animator);
}

namespace {

const Template kBoardPage{"Fragment_Board", Fragment_Board::Build};

}  // namespace
}  // namespace velkaro
