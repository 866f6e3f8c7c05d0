/*
 * Keeps the diggers of the player, one entry for each index, with copies, level, grade and the
 * unlocked and equipped flags. Copies are both what the player collects and what unlocking,
 * levelling and grading up are paid with. An entry can exist before its digger is unlocked, so
 * holding copies and being unlocked are asked separately. The spending methods take their cost
 * without checking it, so callers must make sure beforehand that there are enough copies.
 */
#include "base/Numbers.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

void SendLevelLog(int diggerIndex, int grade, int level) {
  // Turns grade and level into one rising number. A grade has the levels 0 to the maximum, hence
  // the + 1: with a maximum of 10, grade 1 at level 10 gives 21 and grade 2 at level 0 gives 22.
  const int step = grade * (Const::DIGGER_MAX_LEVEL + 1) + level;
  Const::SendLog("m_digger_lv", {{"idx", diggerIndex}, {"digger_lv", step}}, true, false);
}

/// What upgrading a digger that is not held gives instead.
DiggerRecord FirstCopy(int diggerIndex) { return {.Index = diggerIndex, .Count = 1, .IsUnlock = true}; }

}  // namespace

void UserDataSystem::AddDigger(int diggerIndex, int amount) {
  if (DiggerRecord* digger = GetDigger(diggerIndex)) {
    digger->Count = SaturatingAdd(digger->Count, amount);
  } else {
    // Only index and copies are set here. Unlocking is left to UnlockDigger.
    userData.DiggerList.push_back({.Index = diggerIndex, .Count = amount});
  }
}

void UserDataSystem::AddDigger(E_DiggerType diggerType, int amount) {
  AddDigger(DiggerData::DiggerDataList.Get(&DiggerData::digger_type, diggerType).index, amount);
}

DiggerRecord* UserDataSystem::GetDigger(int diggerIndex) {
  return FindBy(userData.DiggerList, &DiggerRecord::Index, diggerIndex);
}

DiggerRecord* UserDataSystem::GetDigger(E_DiggerType diggerType) {
  // The record stores only the index, so the type comes from the table. An index the table lacks
  // makes at() throw.
  const auto typeOf = [](const DiggerRecord& digger) { return DiggerData::DiggerDataMap.at(digger.Index).digger_type; };
  return FindBy(userData.DiggerList, typeOf, diggerType);
}

int UserDataSystem::GetDiggerCount(E_DiggerType diggerType) {
  const DiggerRecord* digger = GetDigger(diggerType);
  return digger ? digger->Count : 0;
}

bool UserDataSystem::IsDiggerUnlocked(int diggerIndex) {
  const DiggerRecord* digger = GetDigger(diggerIndex);
  // An entry alone is not enough, since AddDigger also makes one for copies of a digger that is
  // still locked.
  return digger && digger->IsUnlock;
}

// Returns copies of the records. Changes to them do not reach the player's data; use GetDigger for
// that.
std::vector<DiggerRecord> UserDataSystem::GetEquipDiggerList() const {
  std::vector<DiggerRecord> equipped;
  std::ranges::copy_if(userData.DiggerList, std::back_inserter(equipped), &DiggerRecord::IsEquip);
  return equipped;
}

std::vector<const DiggerData*> UserDataSystem::GetEquipDiggerListOnlyS() const {
  std::vector<const DiggerData*> rows;
  for (const DiggerRecord& digger : GetEquipDiggerList()) {
    // The pointers go to table rows, not to the copied records, so they outlive the temporary
    // list.
    if (digger.Grade >= Const::DIGGER_MAX_GRADE) rows.push_back(&DiggerData::DiggerDataMap.at(digger.Index));
  }
  return rows;
}

bool UserDataSystem::IsEquipDigger(int diggerIndex) {
  const DiggerRecord* digger = GetDigger(diggerIndex);
  return digger && digger->IsEquip;
}

bool UserDataSystem::IsLeftDiggerSlot() const {
  // With 3 slots, 2 equipped diggers leave room and 3 do not.
  return std::ranges::count_if(userData.DiggerList, &DiggerRecord::IsEquip) < userData.DiggerSlotCount;
}

void UserDataSystem::UnlockDigger(int diggerIndex) {
  if (DiggerRecord* digger = GetDigger(diggerIndex)) {
    digger->IsUnlock = true;
    digger->Count -= Const::DIGGER_SUMMON_COST;
  } else {
    userData.DiggerList.push_back({.Index = diggerIndex, .IsUnlock = true});
  }
  SendLevelLog(diggerIndex, 0, 0);
}

void UserDataSystem::LevelUpDigger(int diggerIndex) {
  DiggerRecord* digger = GetDigger(diggerIndex);
  if (!digger) return userData.DiggerList.push_back(FirstCopy(diggerIndex));
  // The cost depends on the present level, so it must be taken before the level rises.
  digger->Count -= Balancing::GetDiggerLevelUpCost(digger->Grade, digger->Level).ToInt();
  ++digger->Level;
  SendLevelLog(diggerIndex, digger->Grade, digger->Level);
}

void UserDataSystem::GradeUpDigger(int diggerIndex) {
  DiggerRecord* digger = GetDigger(diggerIndex);
  if (!digger) return userData.DiggerList.push_back(FirstCopy(diggerIndex));
  // The cost is that of the grade being left, so it is taken before the grade rises. The new grade
  // starts again at level 0.
  digger->Count -= Balancing::GetDiggerGradeUpCost(digger->Grade).ToInt();
  digger->Level = 0;
  ++digger->Grade;
  SendLevelLog(diggerIndex, digger->Grade, digger->Level);
}

}  // namespace velkaro
