// The small records inside the save. A field added here is saved once it is listed in SaveFormat.cpp.
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

/// Progress in one game mode.
struct GameRecord {
  bool operator==(const GameRecord&) const = default;

  int Stage = 1;
  int Level = 1;
  /// The depth of the last failed try of this level.
  float BestRecord = 0;
  float LastRecord = 0;
  int SavedBonusPoint = 0;
  DateTime BonusPointSaveDate;
  int SavedFeverPoint = 0;
  std::vector<std::string> RecievedClearRewardList;
  /// Decides the daily refill of the mode's energy or keys.
  DateTime EnterDate;
};

/// A gear the player holds, and the chips towards its next level.
struct ChipRecord {
  bool operator==(const ChipRecord&) const = default;

  E_GearType GearType{};
  int Level = 0;
  int ChipCount = 0;
};

struct DiggerRecord {
  bool operator==(const DiggerRecord&) const = default;

  int Index = 0;
  int Level = 0;
  int Grade = 0;
  /// Copies not yet spent.
  int Count = 0;
  bool IsUnlock = false;
  bool IsEquip = false;
};

/// One board module piece.
struct BoardModuleRecord {
  bool operator==(const BoardModuleRecord&) const = default;

  std::string Uid;
  int Index = 0;
  int Level = 0;
  bool IsNew = false;
};

/// The type of module that a part of the board takes.
constexpr E_BoardModuleType ModuleTypeOf(E_BoardModulePartsType parts) {
  if (parts == E_BoardModulePartsType::Machine) return E_BoardModuleType::Machine;
  return parts == E_BoardModulePartsType::Floor ? E_BoardModuleType::Floor : E_BoardModuleType::Weapon;
}

struct PlanetWeaponRecord {
  bool operator==(const PlanetWeaponRecord&) const = default;

  E_GearType GearType{};
  int Level = 0;
  int Grade = 0;
};

/// The ads watched on the day of `watchDate`.
struct AdWatchRecord {
  bool operator==(const AdWatchRecord&) const = default;

  int rewardAdCount = 0;
  int interstitialAdCount = 0;
  DateTime watchDate;
  DateTime nextInterstitalAdTime;
};

/// The claims of one kind of ad reward in the period of `rewardDate`.
struct AdRewardRecord {
  bool operator==(const AdRewardRecord&) const = default;

  int count = 0;
  E_AdReward type{};
  DateTime rewardDate;
};

/// The purchases of one store row. The count is a running total: a new period does not restart it.
struct PurchaseRecord {
  void Init(int pIdx, int pCount, DateTime pTime);
  void IncPurchaseCount();
  std::string GetSku() const;
  bool operator==(const PurchaseRecord&) const = default;

  int Index = 0;
  int PurchaseCount = 0;
  DateTime PurchaseTime;
};

/// The player's place in the chain of guide quests.
struct QuestRecord {
  /// Progress in the current quest, which must exist.
  int GetCount() const;
  bool IsCompleted() const;
  /// Moves on to the next quest.
  void Clear();
  /// Every quest is done and every group's reward claimed.
  bool IsAllClear() const;
  bool operator==(const QuestRecord&) const = default;

  int Index = 1;
  int Count = 0;
  bool IsRewardReceived = false;
  /// The groups whose reward was claimed.
  std::vector<int> ClaimedClearRewards;
};

}  // namespace velkaro
