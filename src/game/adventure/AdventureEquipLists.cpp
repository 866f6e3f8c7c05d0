/*
 * Builds the two pickers that fill the ship's slots, one for diggers and one for planet weapons,
 * and draws their rows from the player's data and the adventure record. An opener sets
 * `targetSlot` before Start runs, because each row copies it while the list loads; the select
 * action is looked up only when a row is tapped. A tap runs the row's callback, which hands the
 * digger's index or the weapon's type to that action and then closes the popup. Nothing here
 * changes what the ship carries: that is left to the action.
 */
#include "game/adventure/AdventureEquipLists.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Balancing.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/GradeStar.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// Throws rather than return null, so the rows can draw without checking. The loaders reach it
// inside Attempt; a direct call to a row's UpdateUI does not have that cover.
AdventureRecord& Season() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) throw std::runtime_error("The adventure is closed");
  return *record;
}

/// Where a choice of something aboard leaves it: in the place it is in already, moved into an empty one, or swapped
/// with what the chosen place holds. `at` is the place it is in, -1 for none.
void ShowAboard(Node& mark, Image& bg, Label& text, int at, int target, bool targetHolds) {
  mark.SetActive(at != -1);
  if (at == -1) return;
  // With no target there is nothing to move into, so the mark just says equipped. For something in
  // place 2: target 2 stays, an empty target 0 reads as a move, and a held target 0 as a swap.
  // Staying is tested first because a place that holds the item itself also counts as held.
  const bool stays = target == -1 || at == target;
  bg.sprite = theme::HuedArt("Badge", stays ? theme::Hue::Green : theme::Hue::Violet);
  text.SetText(Term(stays         ? "Popup/Popup_Adventure_Equipped"
                    : targetHolds ? "Popup/Popup_Adventure_Swap_Here"
                                  : "Popup/Popup_Adventure_Move_Here"));
}

// The references are the row component's own fields, filled as the row is built, so that its
// UpdateUI can reach the parts.
ui::Element Row(ui::Element icon, Ref<Label>& name, Ref<Label>& desc, Ref<Node>& equipped, Ref<Image>& equippedBg,
                Ref<Label>& equippedText, ui::Element stars) {
  const auto text =
      ui::Column({.gap = 2, .align = Align::Start}, theme::Text(Style::CardTitle).Bind(name),
                 theme::Text(Style::CardNote).Width(300).AlignText(TextAlign::Left).Bind(desc), std::move(stars));
  // Bound twice: as a node to show or hide the mark, and as an image to change its colour. The
  // green and the term here are only the start, since ShowAboard sets both whenever the mark
  // shows.
  const auto mark = ui::Image(theme::HuedArt("Badge", theme::Hue::Green))
                        .Padding({14, 5, 14, 9})
                        .Add(theme::Text(Term("Popup/Popup_Adventure_Equipped"), Style::Small).Bind(equippedText))
                        .Anchor(anchor::kBottom)
                        .Bind(equippedBg)
                        .Bind(equipped);
  return theme::Card(ui::Row({.gap = 16}, ui::Stack(std::move(icon), mark), text)).Width(560);
}

// `container` ends up as the column inside the scroll. It starts empty, and the popup's loader
// adds the rows to it.
void Picker(Node& root, const char* title, Ref<Node>& container) {
  const auto list =
      theme::CuedScroll(ui::Column({.gap = 12}).FillWidth().Padding(8).Bind(container)).Height(760).Width(600);
  theme::Dialog(root, Term(title), list, {.width = 680});
}

void BuildDiggerList(Node& root) {
  auto& popup = root.Add<AdventueDiggerListPopup>();
  Picker(root, "Popup/Popup_Adventure_Eq_Digger_Title", popup.diggerContainer);
}

void BuildPlanetWeaponList(Node& root) {
  auto& popup = root.Add<AdventurePlanetWeaponListPopup>();
  Picker(root, "Popup/Popup_Adventure_Eq_Wp_Title", popup.planetWeaponContainer);
}

const Template kDiggerList{"PopupSpaceAdventure_EqDiggerList", BuildDiggerList};
const Template kPlanetWeaponList{"PopupSpaceAdventure_EqPlanetWeaponList", BuildPlanetWeaponList};

// `row` is held by reference, so it must outlive the building. LoadDiggers passes rows of the
// digger table itself.
ui::Element DiggerItem(const DiggerData& row) {
  return ui::Widget<Adventure_DiggerListItem>([&row](Adventure_DiggerListItem& item) {
    return theme::Tappable(
               fmt::format("Btn_Digger_{}", row.digger_type),
               Row(ui::Image().Size(120).Bind(item.diggerIcon), item.nameText, item.descText, item.equippedObj,
                   item.equippedBg, item.equippedText, theme::GradeStars(5, 28).Bind(item.gradeIcon)))
        .OnTap(item, &Adventure_DiggerListItem::OnClick);
  });
}

ui::Element WeaponItem(E_GearType type) {
  return ui::Widget<Adventure_PlanetWeaponListItem>([type](Adventure_PlanetWeaponListItem& item) {
    return theme::Tappable(
               fmt::format("Btn_PlanetWeapon_{}", type),
               Row(ui::Image().Size(120).Bind(item.gearIcon), item.nameText, item.descText, item.equippedObj,
                   item.equippedBg, item.equippedText, theme::GradeStars(5, 28).Bind(item.gradeStar)))
        .OnTap(item, &Adventure_PlanetWeaponListItem::OnClick);
  });
}

}  // namespace

// The same builder as the template's, so a picker has the same parts whichever way it is made.
void AdventueDiggerListPopup::Build(Node& root) { BuildDiggerList(root); }
void AdventurePlanetWeaponListPopup::Build(Node& root) { BuildPlanetWeaponList(root); }

// --- Diggers ---

void Adventure_DiggerListItem::SetData(const DiggerData& data, Action cb) {
  // Only the address is kept: the row must live as long as the item, as the table's rows do.
  diggerData = &data;
  updateCb = std::move(cb);
  UpdateUI();
}

void Adventure_DiggerListItem::UpdateUI() {
  if (!diggerData) return;
  diggerIcon->sprite = AtlasManager::Instance().GetDiggerSprite(diggerData->digger_type);
  nameText->SetText(Term(fmt::format("Name/Digger_{}", diggerData->digger_type)));
  const AdventureRecord& season = Season();
  int at = -1;
  // A bay holds a digger's index, with 0 for an empty one, so `at` stays -1 when no bay holds this
  // digger.
  for (int slot = 0; slot < std::ssize(season.SpaceShip.DiggerSlot); ++slot) {
    if (season.GetEquippedDigger(slot) == diggerData->index) at = slot;
  }
  // The test for -1 comes first so that the record is never asked about a bay that does not exist.
  ShowAboard(*equippedObj, *equippedBg, *equippedText, at, bay, bay != -1 && season.GetEquippedDigger(bay) != 0);
  // A digger without a record shows grade 0 and a bonus of 0. Otherwise the bonus is a share: 0.25
  // becomes "+25%".
  const DiggerRecord* record = GameRoot::UDS().GetDigger(diggerData->index);
  const int grade = record ? record->Grade : 0;
  const float bonus = record ? 100 * Balancing::GetAdventureWorkerBonusValue(*record) : 0;
  // The sign and the percent are replaced along with the number so that they take the colour too.
  // Every translation must therefore keep "+{0}%" exactly.
  descText->SetText(
      Text::ReplaceFirst(Term("Desc/Worker_Exp_Up"), "+{0}%", fmt::format("<color=#258400>+{:.0f}%</color>", bonus)));
  gradeIcon->SetGrade(grade);
}

void Adventure_DiggerListItem::OnClick() {
  if (updateCb) updateCb();
}

void AdventueDiggerListPopup::Start() {
  RootPopup::Start();
  LoadDiggers();
}

// Only adds, to the container and to `diggerList`, and empties neither, so it belongs to one run
// per popup, from Start.
void AdventueDiggerListPopup::LoadDiggers() {
  Attempt("AdventueDiggerListPopup - The diggers could not be listed", [this] {
    for (const DiggerData& row : DiggerData::DiggerDataList) {
      if (!GameRoot::UDS().IsDiggerUnlocked(row.index)) continue;
      Node& item = DiggerItem(row).AddTo(*diggerContainer);
      // Set before SetData, which draws the mark at once and needs to know the bay.
      item.Get<Adventure_DiggerListItem>().bay = targetSlot;
      const int index = row.index;
      item.Get<Adventure_DiggerListItem>().SetData(row, Bind(*this, [this, index] {
                                                     if (selectAction) selectAction(index);
                                                     OnClickClose();
                                                   }));
      diggerList.push_back(item.Get<Adventure_DiggerListItem>());
    }
    SortList();
  });
}

// Unlocked diggers come first, then those aboard, then those ready to improve. Among locked ones,
// more copies come first: 120 before 80. The index settles what is left, so two different diggers
// never tie and the order is the same each time.
bool AdventueDiggerListPopup::Before(const DiggerData& a, const DiggerData& b) {
  UserDataSystem& player = GameRoot::UDS();
  const bool unlockedA = player.IsDiggerUnlocked(a.index), unlockedB = player.IsDiggerUnlocked(b.index);
  if (unlockedA != unlockedB) return unlockedA;
  const bool equippedA = player.IsEquipDigger(a.index), equippedB = player.IsEquipDigger(b.index);
  if (equippedA != equippedB) return equippedA;
  // Owning exactly the cost is enough: at a cost of 20, 20 copies are ready and 19 are not.
  // Without a record a digger is never ready.
  const auto ready = [&](const DiggerData& row) {
    const DiggerRecord* record = player.GetDigger(row.index);
    return record && Balancing::GetDiggerCostWhatEver(record->Grade, record->Level) <=
                         BigNumber(player.GetDiggerCount(row.digger_type));
  };
  if (unlockedA) {
    if (ready(a) != ready(b)) return ready(a);
    return a.index < b.index;
  }
  const int copiesA = player.GetDiggerCount(a.digger_type), copiesB = player.GetDiggerCount(b.digger_type);
  if ((copiesA >= 100) != (copiesB >= 100)) return copiesA >= 100;
  if (copiesA != copiesB) return copiesA > copiesB;
  return a.index < b.index;
}

void AdventueDiggerListPopup::SortList() {
  // Rows that are gone must leave the list first, since the sort and the loop below use each one
  // without a check.
  std::erase_if(diggerList, [](const Ref<Adventure_DiggerListItem>& item) { return !item; });
  std::ranges::sort(diggerList, [](const Ref<Adventure_DiggerListItem>& a, const Ref<Adventure_DiggerListItem>& b) {
    return Before(*a->GetData(), *b->GetData());
  });
  // Sorting the list alone moves nothing on screen; the sibling index does. Going up from 0 leaves
  // the rows already placed where they are.
  for (int i = 0; i < std::ssize(diggerList); ++i) {
    diggerList[i]->node.SetSiblingIndex(i);
    diggerList[i]->UpdateUI();
  }
}

// --- Planet weapons ---

void Adventure_PlanetWeaponListItem::SetPlanetWeapon(E_GearType type, Action cb) {
  planetWeaponType = type;
  updateCb = std::move(cb);
  UpdateUI();
}

void Adventure_PlanetWeaponListItem::UpdateUI() {
  // The enumerator's name is both the end of the term's key and the sprite's name, so a new weapon
  // needs both spelled exactly as in the enum.
  const std::string name = EnumName(planetWeaponType);
  nameText->SetText(Term("Desc/" + name));
  gearIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, name);
  const AdventureRecord& season = Season();
  int at = -1;
  for (int slot = 0; slot < std::ssize(season.SpaceShip.PlanetWeaponSlot); ++slot) {
    if (season.GetEquippedPlanetWeapon(slot) == planetWeaponType) at = slot;
  }
  // An empty mount holds None, where an empty bay holds 0.
  ShowAboard(*equippedObj, *equippedBg, *equippedText, at, mount,
             mount != -1 && season.GetEquippedPlanetWeapon(mount) != E_GearType::None);
  const BigNumber dps = Balancing::GetGearDps(planetWeaponType, Balancing::GetGearAtk(planetWeaponType));
  descText->SetText(Term("Popup/Popup_Adventure_Eq_Wp_List_PW", ToAlphabet(dps)));
  const PlanetWeaponRecord* record = GameRoot::UDS().GetPlanetWeapon(planetWeaponType);
  gradeStar->SetGrade(record ? record->Grade : 0);
}

void Adventure_PlanetWeaponListItem::OnClick() {
  if (updateCb) updateCb();
}

void AdventurePlanetWeaponListPopup::Start() {
  RootPopup::Start();
  LoadPlanetWeapons();
}

// Rows keep the order of the player's own list; unlike the diggers, they are not sorted or
// remembered.
void AdventurePlanetWeaponListPopup::LoadPlanetWeapons() {
  Attempt("AdventurePlanetWeaponListPopup - The planet weapons could not be listed", [this] {
    for (const PlanetWeaponRecord& record : GameRoot::UDS().GetPlanetWeaponList()) {
      const E_GearType type = record.GearType;
      if (!GameRoot::UDS().GetPlanetWeapon(type)) continue;
      auto& item = WeaponItem(type).AddTo(*planetWeaponContainer).Get<Adventure_PlanetWeaponListItem>();
      // Needed before SetPlanetWeapon, which draws the row straight away.
      item.mount = targetSlot;
      item.SetPlanetWeapon(type, Bind(*this, [this, type] {
                             if (selectAction) selectAction(type);
                             OnClickClose();
                           }));
    }
  });
}

}  // namespace velkaro
