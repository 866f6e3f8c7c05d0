/*
 * Keeps a season's adventure state up to date as the player enters objects, finishes runs, claims
 * rewards and fits out the ship. Entering an object creates or restamps its record, remembers it
 * as the current one and counts quests; the result of a run is later written to that remembered
 * object. Claiming needs an earlier entry, and its date decides whether the object still counts as
 * cleared. Quest progress passes through a daily restart before it is counted or read, and
 * completed pass quests feed the separate pass record.
 */
#include "game/model/player/AdventureRecord.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/player/AdventureLog.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

/// Of diggers and of planet weapons alike.
constexpr int kLaunchMinimum = 2;

// Types that are not listed, such as Planet and Boss, advance no entry quest, though their energy
// cost still counts in Enter.
constexpr std::pair<E_AdventureObjectType, E_AdventureQuestType> kEntryQuests[] = {
    {Asteroid, E_AdventureQuestType::Adventure_Enter_Asteroid},
    {Asteroid_Special, E_AdventureQuestType::Adventure_Enter_Asteroid_Special},
    {Capsule, E_AdventureQuestType::Adventure_Enter_Capsule},
    {Capsule_Special, E_AdventureQuestType::Adventure_Enter_Capsule_Special},
    {RandomCapsule, E_AdventureQuestType::Adventure_Enter_RandomCapsule},
    {RandomCapsule_Special, E_AdventureQuestType::Adventure_Enter_RandomCapsule_Special},
    {Satellite, E_AdventureQuestType::Adventure_Enter_Satelite},
    {Satellite_Special, E_AdventureQuestType::Adventure_Enter_Satelite_Special},
    {Alien, E_AdventureQuestType::Adventure_Enter_Alien},
    {Alien_Special, E_AdventureQuestType::Adventure_Enter_Alien_Special},
};

const AdventueObjectData& RowOf(const AdventureObjectInfo& obj) {
  return AdventueObjectData::AdventueObjectDataList.Get(&AdventueObjectData::type, obj.type);
}

// A planet or boss without a level is logged and played as level 1, so the entry does not fail.
int LevelOf(const AdventureObjectInfo& obj) {
  if (!obj.gameLevel) Log::Error("Adventure object {} has no game level", obj.objIdx);
  return obj.gameLevel.value_or(1);
}

/// Stamps the object's record, which a first entry creates and hands to `setUp`.
template <class Record>
Record& RecordEntry(std::vector<Record>& records, const AdventureObjectInfo& obj, std::invocable<Record&> auto setUp) {
  // `setUp` runs on the first entry only, so what it sets survives a retry, while EnterDate is
  // renewed on every entry. The returned reference points into the vector and holds only until the
  // vector next changes.
  Record* record = FindBy(records, &Record::ObjectIdx, obj.objIdx);
  if (!record) {
    Record first;
    first.ObjectIdx = obj.objIdx;
    first.ObjectType = obj.type;
    first.StartDate = TimeSystem::GetCurTime();
    setUp(first);
    record = &records.emplace_back(first);
  }
  record->EnterDate = TimeSystem::GetCurTime();
  return *record;
}

template <class Value, std::size_t Size>
void PutInSlot(std::array<Value, Size>& slots, int slotIdx, Value value) {
  // An index out of range throws here, before anything has changed. With slots 4, 7, 9, putting 9
  // into slot 0 first writes 4 over the old 9 and then 9 into slot 0, giving 9, 7, 4. The digger
  // or weapon thus never sits in two slots.
  Value& target = slots.at(slotIdx);
  if (const auto source = std::ranges::find(slots, value); source != slots.end()) *source = target;
  target = value;
}

template <class Value, std::size_t Size>
int CountFilled(const std::array<Value, Size>& slots, Value empty) {
  return static_cast<int>(Size - std::ranges::count(slots, empty));
}

bool IsAdventureShopRow(const StoreData& row) {
  // Compares by enum order, so the categories from Adventure_Space_1 to Adventure_Space_3 must
  // stay next to each other.
  return row.category >= E_StoreCategory::Adventure_Space_1 && row.category <= E_StoreCategory::Adventure_Space_3;
}

}  // namespace

bool AdventureObjectRecord::IsDone() const { return TimeSystem::GetCurTime() >= EndDate; }

void AdventureRecord::Init() {
  const int lastSeason = Season;
  // The report reads the ended season, so it must precede the wipe. Season 0 means that none was
  // played yet, and then nothing is reported.
  if (lastSeason > 0) SendAdventureEndLog(*this);

  *this = {};
  // The wipe clears the number too, so it is put back before the next season is started from it.
  Season = lastSeason;
  UnlockedSpace = 1;
  CurrentMapIdx = 1;
  SpaceShip.Reset();
  // Purchase records are kept by the user data and not in this record, so the wipe above does not
  // reach them.
  for (const StoreData* row : StoreData::StoreDataList.Where(IsAdventureShopRow)) {
    GameRoot::UDS().ResetPurchaseRecord(row->index);
  }
  StartNextSeason(kSeasonDays);
}

void AdventureRecord::CheckDailyReset() {
  // Further calls on the same day end here, so the special objects are cleared once a day.
  if (Const::IsAlreadyDoToday(EnterDate)) return;
  // The count as read includes the refill, which the new stamp would otherwise take away.
  const BigNumber energy = GameRoot::UDS().GetItemCount(E_ItemType::Adventure_Energy);
  AdventureInventory[E_ItemType::Adventure_Energy] = energy;
  DailySpecialObjectList.clear();
  EnterDate = TimeSystem::GetCurTime();
}

void AdventureRecord::Enter(const AdventureObjectInfo& obj) {
  if (obj.type == Planet) {
    EnterPlanet(obj);
  } else if (obj.type == Boss) {
    EnterBoss(obj);
  } else {
    EnterObject(obj);
  }
  // RecordRunResult finds the object through this index, so it must be set before the run ends.
  currentEnterObjIdx = obj.objIdx;
  for (const auto& [type, quest] : kEntryQuests) {
    if (type == obj.type) CheckAdventureQuest(quest, 1);
  }
  // Retries count as well: entering an object of cost 5 twice adds 10.
  CheckAdventureQuest(E_AdventureQuestType::Adventure_Use_Energy, RowOf(obj).cost);
}

void AdventureRecord::EnterBoss(const AdventureObjectInfo& obj) {
  const auto setUp = [&](AdventureBossRecord& boss) { boss.Level = LevelOf(obj); };
  // The level is fixed at the first entry, but the position is written on every one. HpRatio is
  // left alone, so a retry meets the boss with the hit points it had left.
  RecordEntry(AdventureBossRecords, obj, setUp).LastPosition = obj.position;
}

void AdventureRecord::EnterPlanet(const AdventureObjectInfo& obj) {
  RecordEntry(AdventurePlanetRecords, obj, [&](AdventurePlanetRecord& planet) { planet.Level = LevelOf(obj); });
}

void AdventureRecord::EnterObject(const AdventureObjectInfo& obj) {
  const int seconds = GetDuration(RowOf(obj));
  RecordEntry(AdventureObjectRecords, obj, [&](AdventureObjectRecord& timed) {
    // Runs from the first entry. An object of 3600 seconds entered at 10:00 is done at 11:00, even
    // if it is entered again at 10:30.
    timed.EndDate = timed.StartDate.AddSeconds(seconds);
    timed.LastPosition = obj.position;
  });
}

void AdventureRecord::RecordRunResult(bool isClear) {
  if (Const::IsAdventureBossMode()) {
    AdventureBossRecord* boss = GetAdventureBossRecord(currentEnterObjIdx);
    if (!boss) return;
    // When the run has no ratio to give, the boss keeps the one from before.
    boss->HpRatio = GameRoot::Run().GetBossHpRatio().value_or(boss->HpRatio);
    boss->IsClear = isClear;
    if (!isClear) SendAdventureFailureLog(SpaceShip, boss->ObjectType);
  } else if (AdventurePlanetRecord* planet = GetAdventurePlanetRecord(currentEnterObjIdx)) {
    planet->IsClear = isClear;
    if (!isClear) SendAdventureFailureLog(SpaceShip, planet->ObjectType);
  }
}

void AdventureRecord::AdventureObjectClear(const AdventureObjectInfo& obj) {
  const auto isOfObject = [&](const AdventureObjectRecordRoot& record) { return record.ObjectIdx == obj.objIdx; };
  // Planet and boss records stay after a claim. The record of another object is erased, so its
  // next entry starts a new one with a new end time.
  const bool wasEntered = obj.type == Planet ? std::ranges::any_of(AdventurePlanetRecords, isOfObject)
                          : obj.type == Boss ? std::ranges::any_of(AdventureBossRecords, isOfObject)
                                             : std::erase_if(AdventureObjectRecords, isOfObject) > 0;
  // An object that was never entered gets no claim date. For a timed object a second claim finds
  // no record and changes nothing.
  if (wasEntered) ClearRecords[obj.objIdx] = TimeSystem::GetCurTime();
}

bool AdventureRecord::IsClear(const AdventureObjectInfo& obj) const {
  const DateTime* claimed = FindValue(ClearRecords, obj.objIdx);
  // A capsule claimed yesterday is open again today, while a planet claimed yesterday still counts
  // as cleared.
  return claimed && (obj.type == Planet || obj.type == Boss || Const::IsAlreadyDoToday(*claimed));
}

// The pointer is null for an object that was not entered. It points into the vector, so don't keep
// it across another entry or a new season. The two getters below work alike.
AdventureBossRecord* AdventureRecord::GetAdventureBossRecord(int objIdx) {
  return FindBy(AdventureBossRecords, &AdventureBossRecord::ObjectIdx, objIdx);
}

AdventurePlanetRecord* AdventureRecord::GetAdventurePlanetRecord(int objIdx) {
  return FindBy(AdventurePlanetRecords, &AdventurePlanetRecord::ObjectIdx, objIdx);
}

AdventureObjectRecord* AdventureRecord::GetAdventureObjectRecord(int objIdx) {
  return FindBy(AdventureObjectRecords, &AdventureObjectRecord::ObjectIdx, objIdx);
}

void AdventureRecord::CheckAdventureQuest(E_AdventureQuestType type, int count) {
  // Must run before the date is stamped: it compares that date with today, and a fresh stamp would
  // let yesterday's daily progress live on.
  RestartDailyQuests();
  QuestUpdateDate = TimeSystem::GetCurTime();
  for (const auto* quest : AdventureQuestData::AdventureQuestDataList.Where(&AdventureQuestData::type, type)) {
    QuestMap[quest->index] += count;
  }

  // Gathered first, because reporting a quest asks for this record, which may then start a new season.
  std::vector<const AdventureQuestData*> completed;
  // Goes through all progress and not just the type counted above. A quest with a count of 3
  // completes when progress goes from 2 to 3; at 4 it is already listed and is passed over.
  for (const auto& [index, progress] : QuestMap) {
    const AdventureQuestData* quest = AdventureQuestData::AdventureQuestDataMap.Find(index);
    if (quest && quest->category == E_AdventureQuestCategory::PASS && progress >= quest->count &&
        !IsListed(CompleteQuestList, index)) {
      completed.push_back(quest);
    }
  }
  for (const AdventureQuestData* quest : completed) CompletePassQuest(*quest);
}

int AdventureRecord::GetQuestProgressCount(int index) {
  const AdventureQuestData* quest = AdventureQuestData::AdventureQuestDataMap.Find(index);
  // The ship's level is read directly from the ship, so this quest type needs no counted progress.
  if (quest && quest->type == E_AdventureQuestType::Adventure_Ship_Level) return SpaceShip.Level;
  // Without this, the first look of a day would show yesterday's daily progress. The date is not
  // stamped here, so calls repeat the restart until the next quest is counted, and then find
  // zeros.
  RestartDailyQuests();
  return QuestMap.value_or(index, 0);
}

void AdventureRecord::RestartDailyQuests() {
  if (Const::IsAlreadyDoToday(QuestUpdateDate)) return;
  for (auto& [index, progress] : QuestMap) {
    const AdventureQuestData* quest = AdventureQuestData::AdventureQuestDataMap.Find(index);
    // Progress whose row is no longer in the table is left as it is, like that of quests without a
    // daily reset.
    if (!quest || quest->reset_type != E_ResetType::Daily) continue;
    progress = 0;
    // Taken off the list so that the quest can complete, and pay its points, again today.
    std::erase(CompleteQuestList, index);
  }
}

void AdventureRecord::CompletePassQuest(const AdventureQuestData& questData) {
  // Listed before the pass is looked up, so a quest counts as complete even when there is no pass
  // to take its points.
  CompleteQuestList.push_back(questData.index);
  AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (!pass) return;
  pass->AddExp(questData.point);
  // The enum member's name is part of both text keys, so renaming a quest type also changes the
  // texts looked up.
  const std::string name = EnumName(questData.type);
  GameRoot::Screens().ShowToast("Toast_AdventurePass", fmt::format("<color=#FFEEA1>{}</color> {}",
                                                                   Term("Name/Type_" + name), Term("Desc/" + name)));
  // Sent after AddExp, so the event carries the level that these points led to.
  SendPassQuestCompleteLog(questData, *pass);
}

void AdventureRecord::EquipDigger(int slotIdx, int diggerIdx) { PutInSlot(SpaceShip.DiggerSlot, slotIdx, diggerIdx); }

void AdventureRecord::EquipePlanetWeapon(int slotIdx, E_GearType type) {
  PutInSlot(SpaceShip.PlanetWeaponSlot, slotIdx, type);
}

int AdventureRecord::GetEquippedDigger(int slotIdx) const { return SpaceShip.DiggerSlot.at(slotIdx); }

E_GearType AdventureRecord::GetEquippedPlanetWeapon(int slotIdx) const {
  return SpaceShip.PlanetWeaponSlot.at(slotIdx);
}

int AdventureRecord::GetEquippedDiggerCount() const {
  return CountFilled(SpaceShip.DiggerSlot, SpaceShipRecord::kNoDigger);
}

int AdventureRecord::GetEquippedPlanetWeaponCount() const {
  return CountFilled(SpaceShip.PlanetWeaponSlot, E_GearType::None);
}

bool AdventureRecord::IsDiggerEquipped(int diggerIdx) const {
  // The empty value has to be ruled out first, or any empty slot would match it. The planet weapon
  // check does the same.
  return diggerIdx != SpaceShipRecord::kNoDigger && IsListed(SpaceShip.DiggerSlot, diggerIdx);
}

bool AdventureRecord::IsPlanetWeaponEquipped(E_GearType type) const {
  return type != E_GearType::None && IsListed(SpaceShip.PlanetWeaponSlot, type);
}

bool AdventureRecord::IsReady() const {
  // Two weapons and one digger are not enough, since the minimum applies to both kinds.
  return GetEquippedPlanetWeaponCount() >= kLaunchMinimum && GetEquippedDiggerCount() >= kLaunchMinimum;
}

}  // namespace velkaro
