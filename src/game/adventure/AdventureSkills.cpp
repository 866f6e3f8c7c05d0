/*
 * Shows the skills that the spaceship gains by level: an icon, a view of the next skill, and a
 * popup that lists every row of the level table. They all take the ship's level from ShipLevel and
 * compare it with the row's level, so nothing about the progress is stored here. Tapping the view
 * opens the popup, and closing the popup redraws the view. Rows are held by pointer or reference
 * into the static SpaceShipLevelDataList.
 */
#include "game/adventure/AdventureSkills.h"

#include "base/Text.h"
#include "engine/ui/ScrollView.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/SpaceShipLevelData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr Color kLockedText = Color::Hex(0x777777);
constexpr Color kOpenText = Color::Hex(0xfffef3);

// A player without an adventure record counts as level 1, so the callers need no case of their own
// for it.
int ShipLevel() {
  const AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  return record ? record->SpaceShip.Level : 1;
}

// Gives null when no row has that level. The callers ask for the level after the ship's and read
// null as nothing left to reach.
const SpaceShipLevelData* RowOfLevel(int level) {
  return SpaceShipLevelData::SpaceShipLevelDataList.Find(&SpaceShipLevelData::level, level);
}

// These two types add a slot; SetData gives them the gold disc, and other types the violet one.
bool IsSlotSkill(E_AdventureSkillType type) {
  return type == E_AdventureSkillType::AddPlanetWeaponSlot || type == E_AdventureSkillType::AddDiggerSlot;
}

// Both discs lie on top of each other at the same size, and SetData leaves just one of them
// active. The picture and the lock scale with the size: at 96 the lock is 38.4.
ui::Element SkillIcon(float size) {
  return ui::Widget<Adventure_SpaceShipSkillIcon>([size](Adventure_SpaceShipSkillIcon& icon) {
    return ui::Stack(ui::Image("UI/Disc_Violet").Size(size).Bind(icon.normalBg),
                     ui::Image("UI/Disc_Gold").Size(size).Bind(icon.uniqueBg),
                     ui::Image().Size(size * 0.7f).Bind(icon.skillIcon),
                     theme::Icon("Lock", size * 0.4f).Anchor(anchor::kBottomRight).Bind(icon.lockIcon));
  });
}

ui::Element ListItem() {
  return ui::Widget<Adventure_SpaceShipSkillListItem>([](Adventure_SpaceShipSkillListItem& item) {
    const auto level = ui::Stack(ui::Image("UI/Disc_Blue").Size(72).Bind(item.levelIcon),
                                 theme::Text(Style::Label).Bind(item.questLevelText));
    // The glow rings the panel and takes no room, so that the rows stand as close as the planet weapons' skills.
    return ui::Stack(ui::Image("Equipment/Quest_Glow").Fill(-10).Hidden().Bind(item.glowEffect),
                     theme::Panel(ui::Row({.gap = 14}, level, SkillIcon(96).Bind(item.skillIcon),
                                          theme::Text(Style::Body).Width(330).Bind(item.skillDescText)))
                         .Width(600));
  });
}

void BuildSkillList(Node& root) {
  auto& popup = root.Add<AdventureSkillListPopup>();
  const auto heading = ui::Row({.gap = 6}, theme::Text(Term("Popup/PopupSpaceAbilitiesNext"), Style::CardLabel),
                               theme::Text(Style::CardLabel).Bind(popup.nextLevelText));
  const auto next =
      ui::Column({.gap = 6}, heading, theme::Bar(theme::Hue::Gold).Size(520, 30).Bind(popup.questProgress))
          .Bind(popup.questObj);
  const auto done = theme::Text(Style::CardLabel).Bind(popup.enableBuffCountText).Bind(popup.buffListObj);
  const auto list = theme::CuedScroll(ui::Column({.gap = 10}).FillWidth().Padding(6).Bind(popup.listItemContainer))
                        .Height(720)
                        .Width(620);
  theme::Dialog(root, Term("Popup/PopupSpaceAbilitiesTitle"), ui::Column({.gap = 14}, next, done, list),
                {.width = 700});
}

const Template kSkillList{"PopupSpaceAdventure_SkillList", BuildSkillList};

}  // namespace

// Writes the value as a percentage with one decimal: 0.125 becomes 12.5 and 0.05 becomes 5.0. With
// everyValue each {0} in the text is filled; without it only the first is, and later ones stay as
// they are. The view passes true, the list false.
std::string SkillText(const SpaceShipLevelData& data, bool everyValue) {
  const std::string term = Term(fmt::format("Desc/Adventure_{}", data.type));
  const std::string value = fmt::format("{:.1f}", data.value * 100);
  return everyValue ? Text::ReplaceAll(term, "{0}", value) : Text::ReplaceFirst(term, "{0}", value);
}

void Adventure_SpaceShipSkillIcon::SetData(const SpaceShipLevelData& data) {
  const bool unique = IsSlotSkill(data.type);
  uniqueBg->node.SetActive(unique);
  normalBg->node.SetActive(!unique);
  // The row of the ship's own level is already open: at level 4 the row of level 5 has a lock and
  // the row of level 4 has none.
  lockIcon->SetActive(ShipLevel() < data.level);
  skillIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Skill, fmt::format("Adventure_{}", data.type));
}

// Greys the pictures without hiding them. The lock is left out because SetData decides it. The
// loop goes over copies of the Refs, which still point at the same images.
void Adventure_SpaceShipSkillIcon::SetEnable(bool enable) {
  for (const Ref<Image>& image : {normalBg, uniqueBg, skillIcon}) image->node.grey = !enable;
}

void Adventure_SpaceShipSkillView::UpdateUI() {
  const auto& rows = SpaceShipLevelData::SpaceShipLevelDataList;
  if (rows.empty()) return;
  // At level 4 this looks for the row of level 5. When there is none, the last row of the table
  // stays on show; the test for an empty table above is what makes back() valid.
  const SpaceShipLevelData* next = RowOfLevel(ShipLevel() + 1);
  SetData(next ? *next : rows.back());
}

void Adventure_SpaceShipSkillView::SetData(const SpaceShipLevelData& data) {
  planetWeponSkillIcon->SetData(data);
  skillLevelText->SetText(fmt::format("{}", data.level));
  skillDescText->SetText(SkillText(data, true));
}

void Adventure_SpaceShipSkillView::OnClickInfo() {
  Attempt("Adventure_SpaceShipSkillView - The skill list could not open", [this] {
    // The listener redraws the view as the list closes, so that a level gained in the meantime
    // shows at once.
    PopupManager::Instance()
        .Add("PopupSpaceAdventure_SkillList")
        .SetOnWillCloseListener(Bind(*this, &Adventure_SpaceShipSkillView::UpdateUI));
  });
}

// Stores the row's address, so the row must outlive the item; the popup passes elements of the
// static table by reference.
void Adventure_SpaceShipSkillListItem::SetData(const SpaceShipLevelData& questData) {
  data = &questData;
  UpdateUI();
}

void Adventure_SpaceShipSkillListItem::UpdateUI() {
  if (!data) return;
  const int level = ShipLevel();
  // At level 4 the rows up to 4 are in full colour and the later ones grey, while only the row of
  // level 5 has the glow.
  const bool reached = level >= data->level;
  skillIcon->SetData(*data);
  skillIcon->SetEnable(reached);
  levelIcon->node.grey = !reached;
  questLevelText->SetText(fmt::format("{}", data->level));
  skillDescText->SetText(SkillText(*data, false));
  skillDescText->color = reached ? kOpenText : kLockedText;
  glowEffect->SetActive(data->level == level + 1);
}

void AdventureSkillListPopup::Build(Node& root) { BuildSkillList(root); }

// The items must be in place before UpdateUI runs, since it scrolls to one of them by its
// position. They follow the table's order.
void AdventureSkillListPopup::Start() {
  RootPopup::Start();
  for (const SpaceShipLevelData& row : SpaceShipLevelData::SpaceShipLevelDataList) {
    ListItem().AddTo(*listItemContainer).Get<Adventure_SpaceShipSkillListItem>().SetData(row);
  }
  UpdateUI(false);
  SoundManager::Instance().PlaySfx("sfx_pw_info_show");
}

void AdventureSkillListPopup::UpdateUI(bool /*scrollAnim*/) {
  const int level = ShipLevel();
  const auto rows = static_cast<int>(SpaceShipLevelData::SpaceShipLevelDataList.size());
  // Decides between the two headings: the bar towards the next level, or the text that all buffs
  // are open. Exactly one of them is active.
  const bool hasNext = RowOfLevel(level + 1) != nullptr;
  questObj->SetActive(hasNext);
  buffListObj->SetActive(!hasNext);
  nextLevelText->SetText(fmt::format("{}", level + 1));
  enableBuffCountText->SetText(Text::ReplaceAll(Term("Popup/PopupSpaceAbilitiesClear"), "{0}", std::to_string(rows)));
  // The bar is full at a level one above the number of rows: with 9 rows, level 3 gives 3 / 10 =
  // 0.3 and level 10 gives 1. The casts keep the division from dropping the fraction.
  questProgress->SetValue(static_cast<float>(level) / static_cast<float>(rows + 1));
  auto* scroll = listItemContainer->FindInParents<ScrollView>();
  const auto& items = listItemContainer->Children();
  // Level 1 scrolls to item 0, and level 12 with 10 items stops at item 9. The test for an empty
  // list matters because the upper bound would otherwise be -1, below the lower one, which
  // std::clamp does not allow.
  if (scroll && !items.empty())
    scroll->ScrollTo(*items.at(std::clamp(level - 1, 0, static_cast<int>(items.size()) - 1)));
}

}  // namespace velkaro
