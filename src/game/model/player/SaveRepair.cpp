#include "game/model/player/SaveRepair.h"

#include <functional>
#include <map>
#include <set>

#include "base/Log.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/player/UserDataSystem.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

// Where the game sets no limit: beyond what play reaches, and low enough for the formulas to stay finite.
constexpr int kMaxChapter = 400;
constexpr int kMaxLevel = 5'000;
constexpr std::int64_t kMaxScore = 1'000'000'000'000;
constexpr int kSpaceMapCount = 3;
/// Past the edge of every adventure map, whose ship and wanderers keep within 50 units of its centre.
constexpr float kMapReach = 64;
/// Counts and seconds that years of play would not reach, with room to add to them.
constexpr int kMaxCount = std::numeric_limits<int>::max() / 2;
constexpr std::int64_t kMaxSeconds = std::int64_t{1} << 40;
/// An amount beyond every price and reward in the tables.
const BigNumber kMaxAmount(1, 1000);
/// The furthest ahead that play dates anything: the end of an adventure season, at the daily reset after its 21 days.
/// A date further ahead of the clock than that is none that the game wrote, and would hold off what it dates for good.
constexpr TimeSpan kLongestWait = TimeSpan::FromDays(AdventureRecord::kSeasonDays + 1);

template <class T>
void Limit(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  value = std::clamp(value, min, max);
}

/// Drops each entry whose key an earlier entry has already.
template <class List, class Key = std::identity>
void KeepFirstOfEach(List& list, Key key = {}) {
  std::set<std::remove_cvref_t<std::invoke_result_t<Key&, const typename List::value_type&>>> seen;
  std::erase_if(list, [&](const auto& entry) { return !seen.insert(std::invoke(key, entry)).second; });
}

/// Keeps one entry of each key, where the first stood: the one that the player has taken furthest, by the order of
/// what `strength` gives. Which copy came first says nothing of which one play made last.
template <class List, class Key, class Strength>
void KeepStrongestOfEach(List& list, Key key, Strength strength) {
  std::map<std::remove_cvref_t<std::invoke_result_t<Key&, const typename List::value_type&>>, std::size_t> kept;
  List strongest;
  for (auto& entry : list) {
    const auto [found, isFirst] = kept.try_emplace(std::invoke(key, entry), strongest.size());
    if (isFirst) {
      strongest.push_back(std::move(entry));
    } else if (std::invoke(strength, entry) > std::invoke(strength, strongest[found->second])) {
      strongest[found->second] = std::move(entry);
    }
  }
  list = std::move(strongest);
}

template <class Key, class Value>
void KeepKeys(OrderedMap<Key, Value>& map, auto isKnown) {
  for (auto entry = map.begin(); entry != map.end();)
    entry = isKnown(entry->first) ? std::next(entry) : map.erase(entry);
}

bool IsKnownGear(E_GearType type) { return type != E_GearType::None && IsDefined(type); }

void LimitCount(int& count) { Limit(count, 0, kMaxCount); }

void RepairAmounts(std::map<E_ItemType, BigNumber>& inventory) {
  for (auto& [type, amount] : inventory) {
    if (amount < 0) amount = BigNumber();
    if (amount > kMaxAmount) amount = kMaxAmount;
  }
}

void RepairCounts(UserData& record) {
  RepairAmounts(record.Inventory);
  for (auto& [key, count] : record.CountRecordMap) LimitCount(count);
  for (auto& [type, chip] : record.Gears) LimitCount(chip.ChipCount);
  for (DiggerRecord& digger : record.DiggerList) LimitCount(digger.Count);
  // One record a store row, and the one last bought is the one that play wrote last.
  KeepStrongestOfEach(record.PurchaseList, &PurchaseRecord::Index, [](const PurchaseRecord& purchase) {
    return std::tuple(purchase.PurchaseTime, purchase.PurchaseCount);
  });
  for (PurchaseRecord& purchase : record.PurchaseList) LimitCount(purchase.PurchaseCount);
  // A spend that the offerwall has yet to confirm: each is asked for once, and is never of nothing.
  std::erase_if(record.OfferwallUnspent, [](const OfferwallSpend& spend) { return spend.Amount <= 0; });
  KeepFirstOfEach(record.OfferwallUnspent, &OfferwallSpend::Id);
  for (OfferwallSpend& spend : record.OfferwallUnspent) LimitCount(spend.Amount);
  for (auto& [type, reward] : record.AdRewardRecordMap) LimitCount(reward.count);
  LimitCount(record.AdWatchRecord.rewardAdCount);
  LimitCount(record.AdWatchRecord.interstitialAdCount);
  LimitCount(record.GuideQuestRecord.Count);
  LimitCount(record.DropCountCoinB);
  LimitCount(record.StageTryCount);
  LimitCount(record.LevelTryCount);
  Limit(record.TotalStageClearSecond, 0, kMaxSeconds);
  Limit(record.TotalLevelClearSecond, 0, kMaxSeconds);
  if (auto& event = record.EventOneTimeRecord) {
    for (int* count : {&event->EnterCount, &event->UseCount, &event->UseCountTotal, &event->TicketCount,
                       &event->OneTimeMiniGameEnterCount}) {
      LimitCount(*count);
    }
    Limit(event->MyLastScore, 0, kMaxScore);
  }
  if (record.CrystalEventRecord) {
    LimitCount(record.CrystalEventRecord->MiningCount);
    LimitCount(record.CrystalEventRecord->SavedCrystal);
  }
  if (record.AdventurePassRecord) LimitCount(record.AdventurePassRecord->Exp);
  if (record.AdventureRecord) RepairAmounts(record.AdventureRecord->AdventureInventory);
}

/// No run goes deeper than the deepest goal of the tables, which a depth is shown and counted against.
float DeepestGoal() {
  int deepest = 0;
  for (const StageData& row : StageData::StageDataList) deepest = std::max(deepest, GetGoal(row));
  return static_cast<float>(deepest);
}

void RepairProgress(UserData& record) {
  Limit(record.Chapter, 0, kMaxChapter);
  const float deepest = DeepestGoal();
  for (auto& [mode, progress] : record.GameRecordMap) {
    // A best is held at its goal; the run itself may end a little past it.
    Limit(progress.BestRecord, 0, deepest);
    Limit(progress.LastRecord, -deepest, 2 * deepest);
    // One stage past the last is where the player waits to leave for the next galaxy.
    Limit(progress.Stage, 1, Const::MAX_STAGE + 1);
    Limit(progress.Level, 1, mode == E_GameMode::Stage ? Const::MAX_STAGE_LEVEL : kMaxLevel);
    Limit(progress.SavedFeverPoint, 0, std::numeric_limits<int>::max() / 2);
  }
  Limit(record.GuideQuestRecord.Index, 1, kMaxLevel);
  Limit(record.SlotMachineUseCount, 0, std::numeric_limits<int>::max() / 2);
  if (record.GameSpeed != UserDataSystem::kFastGameSpeed) record.GameSpeed = 1;
}

void RepairWeapons(UserData& record) {
  KeepKeys(record.Gears, IsKnownGear);
  for (auto& [type, gear] : record.Gears) {
    gear.GearType = type;
    Limit(gear.Level, 0, kMaxLevel);
  }
  std::erase_if(record.NewGearList, std::not_fn(IsKnownGear));

  KeepKeys(record.PlanetWeapons, IsPlanetWeapon);
  for (auto& [type, weapon] : record.PlanetWeapons) {
    weapon.GearType = type;
    Limit(weapon.Level, 0, Const::MAX_PLANET_WEAPON_LEVEL);
    Limit(weapon.Grade, 0, Const::MAX_PLANET_WEAPON_GRADE);
  }
  if (!IsPlanetWeapon(record.equipedPlanetWeapon)) record.equipedPlanetWeapon = E_GearType::None;
  Limit(record.PlanetWeaponQuestLevel, 0, kMaxLevel);
}

void RepairDiggers(UserData& record) {
  std::erase_if(record.DiggerList,
                [](const DiggerRecord& digger) { return !DiggerData::DiggerDataMap.contains(digger.Index); });
  // The game keeps one entry a digger, and adds copies to its count.
  KeepStrongestOfEach(record.DiggerList, &DiggerRecord::Index, [](const DiggerRecord& digger) {
    return std::tuple(digger.IsUnlock, digger.Grade, digger.Level, digger.Count);
  });
  Limit(record.DiggerSlotCount, 1, Const::DIGGER_MAX_SLOT_COUNT);
  for (int equipped = 0; DiggerRecord & digger : record.DiggerList) {
    Limit(digger.Grade, 0, Const::DIGGER_MAX_GRADE);
    Limit(digger.Level, 0, digger.Grade < Const::DIGGER_MAX_GRADE ? Const::DIGGER_MAX_LEVEL : kMaxLevel);
    if (digger.IsEquip && ++equipped > Const::DIGGER_MAX_SLOT_COUNT) digger.IsEquip = false;
  }
}

void RepairBoardModules(UserData& record) {
  std::erase_if(record.BoardModuleList, [](const BoardModuleRecord& piece) {
    return piece.Uid.empty() || !BoardModuleData::BoardModuleDataMap.contains(piece.Index);
  });
  KeepStrongestOfEach(record.BoardModuleList, &BoardModuleRecord::Uid, &BoardModuleRecord::Level);
  for (BoardModuleRecord& piece : record.BoardModuleList) Limit(piece.Level, 1, kMaxLevel);

  KeepKeys(record.EquippedBoardModule, IsDefined<E_BoardModulePartsType>);
  for (auto& [parts, uid] : record.EquippedBoardModule) {
    const BoardModuleRecord* piece = FindBy(record.BoardModuleList, &BoardModuleRecord::Uid, uid);
    if (!piece || BoardModuleData::BoardModuleDataMap.at(piece->Index).type != ModuleTypeOf(parts)) uid.clear();
  }
}

void RepairStartingPoint(ScaledSeasonRecord& season) {
  Limit(season.Season, 0, kMaxLevel);
  Limit(season.ChapterWhenStarted, 0, kMaxChapter);
  Limit(season.StageWhenStarted, 1, Const::MAX_STAGE);
  Limit(season.LevelWhenStarted, 1, Const::MAX_STAGE_LEVEL);
}

void RepairEvent(EventOneTimeRecord& event) {
  RepairStartingPoint(event);
  Limit(event.CurrentFloor, 1, kMaxLevel);
  for (RankUser& user : event.RankList) Limit(user.Score, 0, kMaxScore);
}

void LimitPosition(Vec2& position) {
  Limit(position.x, -kMapReach, kMapReach);
  Limit(position.y, -kMapReach, kMapReach);
}

void RepairAdventure(AdventureRecord& adventure, const UserData& record) {
  RepairStartingPoint(adventure);
  Limit(adventure.UnlockedSpace, 1, kSpaceMapCount);
  Limit(adventure.CurrentMapIdx, 1, kSpaceMapCount);
  // Each object of the map has one entry, found by its index: a cleared one, a boss worn down the most, a timed
  // object done the soonest.
  KeepStrongestOfEach(adventure.AdventurePlanetRecords, &AdventurePlanetRecord::ObjectIdx,
                      &AdventurePlanetRecord::IsClear);
  KeepStrongestOfEach(adventure.AdventureBossRecords, &AdventureBossRecord::ObjectIdx,
                      [](const AdventureBossRecord& boss) { return std::tuple(boss.IsClear, -boss.HpRatio); });
  KeepStrongestOfEach(adventure.AdventureObjectRecords, &AdventureObjectRecord::ObjectIdx,
                      [](const AdventureObjectRecord& object) { return -object.EndDate.Ticks(); });
  KeepFirstOfEach(adventure.CompleteQuestList);
  for (AdventurePlanetRecord& planet : adventure.AdventurePlanetRecords) Limit(planet.Level, 1, kMaxLevel);
  for (AdventureBossRecord& boss : adventure.AdventureBossRecords) {
    Limit(boss.Level, 1, kMaxLevel);
    Limit(boss.HpRatio, 0, 1);
    LimitPosition(boss.LastPosition);
  }
  for (AdventureObjectRecord& object : adventure.AdventureObjectRecords) LimitPosition(object.LastPosition);

  SpaceShipRecord& ship = adventure.SpaceShip;
  LimitPosition(ship.LastPosition);
  Limit(ship.Level, 1, SpaceShipLevelData::SpaceShipLevelDataList.back().level);
  for (int& diggerIdx : ship.DiggerSlot) {
    if (!FindBy(record.DiggerList, &DiggerRecord::Index, diggerIdx)) diggerIdx = SpaceShipRecord::kNoDigger;
  }
  for (E_GearType& weapon : ship.PlanetWeaponSlot) {
    if (!record.PlanetWeapons.contains(weapon)) weapon = E_GearType::None;
  }
}

void RepairDates(UserData& record) {
  // The device's own clock may stand months behind the one that wrote the dates.
  if (TimeSystem::IsLocalTime()) return;
  const DateTime latest = TimeSystem::GetCurTime() + kLongestWait;
  const auto limit = [latest](DateTime& date) { date = std::min(date, latest); };
  for (DateTime* date : {&record.CreatedAt, &record.DropDateCoinB, &record.OfferwallEnterDate,
                         &record.FreeCashRewardDate, &record.Ad_SlotMachineJackpotShownDate, &record.StageStartDate,
                         &record.StageStartDateBefroeClear, &record.LevelStartDate, &record.LevelStartDateBefroeClear,
                         &record.AdWatchRecord.watchDate, &record.AdWatchRecord.nextInterstitalAdTime}) {
    limit(*date);
  }
  // The one date that stands for "not yet": the mine has not started.
  if (record.OfflineRewardDate != DateTime::MaxValue()) limit(record.OfflineRewardDate);
  for (auto& [index, opened] : record.PackageOpenDateMap) limit(opened);
  for (auto& [mode, progress] : record.GameRecordMap) {
    limit(progress.BonusPointSaveDate);
    limit(progress.EnterDate);
  }
  for (auto& [type, reward] : record.AdRewardRecordMap) limit(reward.rewardDate);
  for (PurchaseRecord& purchase : record.PurchaseList) limit(purchase.PurchaseTime);

  const auto limitSeason = [&limit](SeasonRecord& season) {
    limit(season.StartDate);
    limit(season.EndDate);
  };
  if (auto& event = record.EventOneTimeRecord) {
    limitSeason(*event);
    limit(event->CheckDate);
    limit(event->EnterDate);
  }
  if (auto& crystal = record.CrystalEventRecord) {
    limitSeason(*crystal);
    limit(crystal->FreeRewardDate);
  }
  if (record.AdventurePassRecord) limitSeason(*record.AdventurePassRecord);
  if (auto& adventure = record.AdventureRecord) {
    limitSeason(*adventure);
    limit(adventure->EnterDate);
    limit(adventure->QuestUpdateDate);
    for (auto& [index, claimed] : adventure->ClearRecords) limit(claimed);
    const auto limitEntries = [&limit](AdventureObjectRecordRoot& entry) {
      limit(entry.StartDate);
      limit(entry.EnterDate);
    };
    for (AdventureBossRecord& boss : adventure->AdventureBossRecords) limitEntries(boss);
    for (AdventurePlanetRecord& planet : adventure->AdventurePlanetRecords) limitEntries(planet);
    for (AdventureObjectRecord& object : adventure->AdventureObjectRecords) {
      limitEntries(object);
      limit(object.EndDate);
    }
  }
}

void RepairPass(AdventurePassRecord& pass) {
  Limit(pass.Level, 1, kMaxLevel);
  Limit(pass.PassPurchaseType, E_PassPurchaseType::Free, E_PassPurchaseType::Master);
  // Each a level of the pass, from 1, taken once.
  for (std::vector<int>* levels : {&pass.RecievedRewards_N, &pass.RecievedRewards_E, &pass.RecievedRewards_M}) {
    std::erase_if(*levels, [](int level) { return level < 1; });
    KeepFirstOfEach(*levels);
  }
}

}  // namespace

void RepairUserData(UserData& record) {
  const UserData asSaved = record;
  RepairDates(record);
  RepairCounts(record);
  RepairProgress(record);
  RepairWeapons(record);
  RepairDiggers(record);
  RepairBoardModules(record);
  if (record.EventOneTimeRecord) RepairEvent(*record.EventOneTimeRecord);
  if (record.AdventureRecord) RepairAdventure(*record.AdventureRecord, record);
  if (record.AdventurePassRecord) RepairPass(*record.AdventurePassRecord);
  if (record != asSaved) Log::Warning("The save held values that the game cannot use; they were corrected");
}

}  // namespace velkaro
