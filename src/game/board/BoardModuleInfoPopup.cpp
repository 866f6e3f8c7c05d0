/*
 * Shows one owned module and carries out its upgrade, equip, unequip and merge buttons. The popup
 * keeps just the uid and looks the record up again when it needs it, because the player's modules
 * can change while it is open. UpdateUI redraws everything from that record, so handlers call it
 * after changing data. The board screen behind is refreshed separately and may be absent, which is
 * why the result of Find is tested.
 */
#include "game/board/BoardModuleInfoPopup.h"

#include "game/board/BoardMergePopup.h"
#include "game/board/Fragment_Board.h"
#include "game/lobby/HUD_Top.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/PriceButton.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;

// Worn and unworn parts share a colour and differ in opacity: 0x3c of 255 is about 24%, against
// full for the name and about 62% for the mark.
constexpr Color kHeld = Color::Hex(0x904c21);
constexpr Color kNotHeld = Color::Hex(0x904c21, 0x3c / 255.0f);
constexpr Color kMarkHeld = Color::Hex(0x572121, 0x9d / 255.0f);
constexpr Color kMarkNotHeld = Color::Hex(0x572121, 0x3c / 255.0f);

const BoardModuleData& RowOf(const BoardModuleRecord& module) {
  return BoardModuleData::BoardModuleDataMap.at(module.Index);
}

// Gives null when the set has no module of that type. ModuleName and the marking in UpdateUI both
// allow for that.
const BoardModuleData* SetRow(int set, E_BoardModuleType type) {
  return BoardModuleData::BoardModuleDataList.Find(
      [&](const BoardModuleData& row) { return row.set == set && row.type == type; });
}

std::string ModuleName(const BoardModuleData* row) {
  return row ? Term(fmt::format("Name/Board_Module_{}", row->index)) : "";
}

}  // namespace

// Upgrades are paid in cores, so the top bar shows these in place of the first coin.
void BoardModuleInfoPopup::Start() {
  RootPopup::Start();
  topHUD->ShowSetting(false);
  topHUD->SetCoinA(false);
  topHUD->SetGoods(E_ItemType::Upgrade_Core, true);
}

void BoardModuleInfoPopup::SetData(const std::string& uid) {
  moduleRecord = uid;
  UpdateUI();
}

void BoardModuleInfoPopup::UpdateUI() {
  UserDataSystem& player = GameRoot::UDS();
  const BoardModuleRecord* module = player.GetBoardModule(moduleRecord);
  // A load may have taken the module away under the popup.
  if (!module) return OnClickClose();
  const BoardModuleData& row = RowOf(*module);

  icon->sprite = AtlasManager::Instance().GetBoardModuleSprite(row.index);
  // The backgrounds are bound in grade order and counted from 1. For grade 2 the comparisons give
  // false, true, false, so only the middle one shows.
  for (int grade = 1; const Ref<Node>& background : gradeBgList) background->SetActive(grade++ == row.grade);
  moduleLevelText->SetText(fmt::format("Lv.{}", module->Level));
  moduleNameText->SetText(Term(fmt::format("Name/Board_Module_{}", row.index)));
  // Description and option title depend on the type alone, so all weapons share them, while the
  // name belongs to the single table row.
  moduleDescText->SetText(Term(fmt::format("Desc/Board_Module_{}", row.type)));
  moduleOptionTitleText->SetText(Term(fmt::format("Desc/Board_Module_Option_{}", row.type)));

  const BigNumber value = Balancing::GetBoardModuleValue(moduleRecord);
  // A weapon's value is shown as damage per second, and the gain is the difference between the
  // next level and this one: 500 now and 560 next give a gain of 60.
  if (row.type == E_BoardModuleType::Weapon) {
    const E_GearType gear = GearData::GearDataMap.at(row.gear_index).gear_type;
    const BigNumber next = Balancing::GetGearDps(gear, Balancing::GetGearAtk(gear, module->Level + 1));
    moduleOptionValueText->SetText(
        fmt::format("{}  <color=#00F62E>(+{})</color>", ToAlphabet(value), ToAlphabet(next - value)));
  } else {
    // Other modules hold a fraction, and one level adds a step that depends on the grade, not the
    // level. A value of 0.125 with a step of 0.025 reads +12.50% and (+2.50%).
    const double step = Balancing::GetBoardModuleValueMultiplier(row.grade);
    moduleOptionValueText->SetText(
        fmt::format("+{:.2f}%  <color=#00F62E>(+{:.2f}%)</color>", value.ToDouble() * 100, step * 100));
  }
  upgradeButton->SetPrice(E_ItemType::Upgrade_Core, Balancing::GetBoardModuleLevelUpCost(module->Level));

  const bool isEquipped = player.IsEquipBoardModule(moduleRecord);
  // Exactly one of the two buttons is active, so a module can be put on or taken off but not both.
  unEquipButton->SetActive(isEquipped);
  equipButton->SetActive(!isEquipped);

  noSetEffectObj->SetActive(row.grade <= 1);
  setEffectObj->SetActive(row.grade > 1);
  // The first grade has no set effect. The set labels keep their old text, which is out of sight
  // with its panel.
  if (row.grade <= 1) return;

  const BoardModuleData* weapon = SetRow(row.set, E_BoardModuleType::Weapon);
  const BoardModuleData* machine = SetRow(row.set, E_BoardModuleType::Machine);
  const BoardModuleData* floor = SetRow(row.set, E_BoardModuleType::Floor);
  // Shows one part of the set as worn or not. A part without a table row gets an empty name and
  // the faint colours, and the null test comes before the dereference.
  const auto mark = [&player](Label& name, Image& part, E_BoardModulePartsType parts, const BoardModuleData* wanted) {
    name.SetText(ModuleName(wanted));
    const bool isHeld = wanted && player.IsEquipBoardModuleParts(parts, *wanted);
    name.color = isHeld ? kHeld : kNotHeld;
    part.color = isHeld ? kMarkHeld : kMarkNotHeld;
  };
  // A set has one weapon row but the board has two weapon slots, so the same row is tested once
  // for each side.
  mark(*leftWeaponName, *leftWeaponIcon, Weapon_L, weapon);
  mark(*rightWeaponName, *rightWeaponIcon, Weapon_R, weapon);
  mark(*machineName, *machineIcon, Machine, machine);
  mark(*boardName, *boardIcon, Floor, floor);
  setEffectText->SetText(Term(fmt::format("Desc/Board_Module_Set_Effect_{}", row.set)));
}

void BoardModuleInfoPopup::OnClickUpgrade() {
  Attempt("BoardModuleInfoPopup::OnClickUpgrade", [this] {
    UserDataSystem& player = GameRoot::UDS();
    const BoardModuleRecord* module = player.GetBoardModule(moduleRecord);
    if (!module) return;
    // Taken from the level before the upgrade, the same price the button shows.
    const BigNumber cost = Balancing::GetBoardModuleLevelUpCost(module->Level);
    if (player.GetItemCount(E_ItemType::Upgrade_Core) < cost) {
      return PopupManager::Instance().ShowLackItemPopup(E_ItemType::Upgrade_Core, cost);
    }
    // Switching it off first makes the next line a real change even if the burst of the last tap
    // is still active, so quick taps each start it again.
    levelUpEffectObj->SetActive(false);
    levelUpEffectObj->SetActive(true);
    SoundManager::Instance().PlaySfx("sfx_lv_up", 0.6f);
    player.SubItem(E_ItemType::Upgrade_Core, cost);
    player.LevelUpBoardModule(moduleRecord);
    // Saved only after both the payment and the new level, so the two are stored together.
    player.Save(false);
    UpdateUI();
    UpdateBoardFragment();
  });
}

void BoardModuleInfoPopup::OnClickEquip() {
  Attempt("BoardModuleInfoPopup::OnClickEquip", [this] {
    UserDataSystem& player = GameRoot::UDS();
    const BoardModuleRecord* module = player.GetBoardModule(moduleRecord);
    Fragment_Board* board = Fragment_Board::Find();
    if (!module || !board) return;
    const BoardModuleData& row = RowOf(*module);
    // A weapon can go in either of two slots, so the board takes over and lets the player choose.
    if (row.type == E_BoardModuleType::Weapon) {
      // Copied, because closing the popups may take this one away, and moduleRecord with it,
      // before the board reads the uid.
      const std::string uid = moduleRecord;
      PopupManager::Instance().CloseAllPopup();
      board->ShowEquip(uid);
      return;
    }
    player.EquipBoardModule(row.type == E_BoardModuleType::Machine ? Machine : Floor, moduleRecord);
    SoundManager::Instance().PlaySfx("sfx_board_equip");
    board->UpdateSlots();
    UpdateUI();
    OnClickClose();
    // The row belongs to the module table, not to the popup, so it can still be read after the
    // close.
    Const::SendLog("m_board_set", {{"idx", row.index}, {"slot", row.type == E_BoardModuleType::Machine ? "3" : "4"}},
                   true, false);
  });
}

void BoardModuleInfoPopup::OnClickUnEquip() {
  GameRoot::UDS().UnEquipBoardModule(moduleRecord);
  if (Fragment_Board* board = Fragment_Board::Find()) board->UpdateSlots();
  UpdateUI();
  OnClickClose();
}

// The try block sits inside the coroutine, so a failure is logged here instead of travelling on in
// the Task.
Task<> BoardModuleInfoPopup::OnClickSynthesis() {
  try {
    UserDataSystem& player = GameRoot::UDS();
    const BoardModuleRecord* module = player.GetBoardModule(moduleRecord);
    if (!module) co_return;
    // An equipped module must come off the board first, and this refusal comes before the one for
    // the grade.
    if (player.IsEquipBoardModule(moduleRecord)) {
      PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Board_Cant_Merge_If_Equipped"));
      co_return;
    }
    // Grades 1 and 2 go on to the merge; 3 is the limit that the merge popup's own list keeps too.
    if (RowOf(*module).grade >= 3) {
      PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Board_Cant_Merge_Max_Grade"));
      co_return;
    }
    // Copied before the close for the same reason as in OnClickEquip.
    const std::string uid = moduleRecord;
    OnClickClose();
    PopupManager::Instance().Add<BoardMergePopup>("PopupBoardMerge", E_PopupType::DoNotClose).SetData(uid);
  } catch (const std::exception& failure) {
    LogFailure("BoardModuleInfoPopup::OnClickSynthesis", failure);
  }
}

void BoardModuleInfoPopup::UpdateBoardFragment() {
  if (Fragment_Board* board = Fragment_Board::Find()) board->UpdateManageList();
}

}  // namespace velkaro
