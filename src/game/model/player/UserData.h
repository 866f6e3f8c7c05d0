#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/BigNumber.h"
#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "game/model/enums/Enums.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/player/AdventureRecord.h"
#include "game/model/player/CrystalEventRecord.h"
#include "game/model/player/EventOneTimeRecord.h"
#include "game/model/player/Records.h"

namespace velkaro {

/// The save record: everything about the player that survives a restart. Times are those of the game clock, and a
/// default time means "never". A field is saved once it is listed in SaveFormat.cpp; a save that lacks it loads with
/// the default given here.
/// Currency paid out by the offerwall, to be spent there under its id.
struct OfferwallSpend {
  bool operator==(const OfferwallSpend&) const = default;

  std::string Id;
  int Amount = 0;
};

struct UserData {
  /// Fills in what saves of older versions lack.
  void CheckAddedData();
  bool operator==(const UserData&) const = default;

  /// "-" in a save from before versions were kept.
  std::string CreatedVersion = "-";
  DateTime CreatedAt;
  std::int64_t UUID = 0;

  int Chapter = 0;
  std::map<E_GameMode, GameRecord> GameRecordMap;
  QuestRecord GuideQuestRecord;
  std::map<E_RecordCountKeys, int> CountRecordMap;
  float GameSpeed = 1;

  std::map<E_ItemType, BigNumber> Inventory;
  OrderedMap<E_GearType, ChipRecord> Gears;
  /// Gears given as they became unlocked. Runs favour the first.
  std::vector<E_GearType> NewGearList;
  std::vector<DiggerRecord> DiggerList;
  int DiggerSlotCount = 1;
  OrderedMap<E_GearType, PlanetWeaponRecord> PlanetWeapons;
  E_GearType equipedPlanetWeapon = E_GearType::None;
  int PlanetWeaponQuestLevel = 0;
  std::vector<BoardModuleRecord> BoardModuleList;
  /// The uid in each part; empty in a part that was emptied.
  OrderedMap<E_BoardModulePartsType, std::string> EquippedBoardModule;
  /// Drawn in advance, so that restoring a cloud save does not give a second try at a draw.
  std::deque<int> RandomSeeds;
  int SlotMachineUseCount = 0;

  /// When offline mining started; the latest possible time until it has.
  DateTime OfflineRewardDate = DateTime::MaxValue();
  DateTime DropDateCoinB;
  int DropCountCoinB = 0;
  DateTime OfferwallEnterDate;
  /// Offerwall currency that was paid out as crystals and that the offerwall may still hold, by the id of its spend.
  std::vector<OfferwallSpend> OfferwallUnspent;
  /// The spends asked of the offerwall so far, which number them: a clock may read the same in two launches.
  int OfferwallSpendCount = 0;
  DateTime FreeCashRewardDate;
  /// The promoted games whose reward was paid.
  std::vector<std::string> InhouseRewardList;

  std::vector<PurchaseRecord> PurchaseList;
  /// When each limited package was first offered, by store row.
  std::map<int, DateTime> PackageOpenDateMap;
  bool IsAdSkipPackageShown = false;
  bool IsClaimedFirstPurchaseReward = false;

  std::map<E_AdReward, AdRewardRecord> AdRewardRecordMap;
  velkaro::AdWatchRecord AdWatchRecord;
  bool IsFirstSetNextInterstitialAdTime = true;
  DateTime Ad_SlotMachineJackpotShownDate;
  double HighestAdRevenue = 0;
  double HighestAdRevenueAllTime = 0;
  bool IsFirstEcpmEventSent = false;

  /// Reach these through `UserDataSystem`, which starts their seasons.
  std::optional<velkaro::EventOneTimeRecord> EventOneTimeRecord;
  std::optional<velkaro::AdventureRecord> AdventureRecord;
  std::optional<velkaro::AdventurePassRecord> AdventurePassRecord;
  std::optional<velkaro::CrystalEventRecord> CrystalEventRecord;
  /// The player's name on the leaderboard; empty until they choose one.
  std::string EventRankingUserTag;
  bool IsChangeRankingUserTag = false;

  bool IsRecieveFreePlanetCoin = false;
  bool IsFirstDropPlanetCoin = true;
  bool IsRecieveFreeReborn = false;
  bool IsRecieveFreeWarpCard = false;
  bool IsFirstPullDigger = true;
  bool IsRecieveFirstAdventureReward = false;

  /// For analytics: the latest try, the first try, the tries and the seconds played since the last clear.
  DateTime StageStartDate;
  DateTime StageStartDateBefroeClear;
  int StageTryCount = 0;
  std::int64_t TotalStageClearSecond = 0;
  DateTime LevelStartDate;
  DateTime LevelStartDateBefroeClear;
  int LevelTryCount = 0;
  std::int64_t TotalLevelClearSecond = 0;
};

}  // namespace velkaro
