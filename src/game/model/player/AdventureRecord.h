#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/BigNumber.h"
#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "engine/math/Vec2.h"
#include "game/model/enums/Enums.h"
#include "game/model/player/SeasonRecord.h"
#include "game/model/player/SpaceShipRecord.h"

namespace velkaro {

struct AdventureQuestData;

/// What the record needs to know of an object on the adventure map.
struct AdventureObjectInfo {
  int objIdx = 0;
  E_AdventureObjectType type = E_AdventureObjectType::None;
  Vec2 position;
  /// Planets and bosses have one.
  std::optional<int> gameLevel;
};

struct AdventureObjectRecordRoot {
  bool operator==(const AdventureObjectRecordRoot&) const = default;

  int ObjectIdx = 0;
  E_AdventureObjectType ObjectType = E_AdventureObjectType::None;
  /// The first entry and the last.
  DateTime StartDate;
  DateTime EnterDate;
};

struct AdventurePlanetRecord : AdventureObjectRecordRoot {
  bool operator==(const AdventurePlanetRecord&) const = default;

  int Level = 0;
  /// The last run was won.
  bool IsClear = false;
};

struct AdventureBossRecord : AdventureObjectRecordRoot {
  bool operator==(const AdventureBossRecord&) const = default;

  int Level = 0;
  /// The last run was won.
  bool IsClear = false;
  /// The share of its hit points that the boss starts its next run with.
  float HpRatio = 1;
  Vec2 LastPosition;
};

/// An object that pays once its time has passed.
struct AdventureObjectRecord : AdventureObjectRecordRoot {
  bool IsDone() const;
  bool operator==(const AdventureObjectRecord&) const = default;

  Vec2 LastPosition;
  DateTime EndDate;
};

/// One season of the adventure: the ship, the objects entered and claimed, the quests and the season's own items.
struct AdventureRecord : ScaledSeasonRecord {
  static constexpr int kSeasonDays = 21;

  /// Starts the next season. Nothing of the last is kept.
  void Init();
  /// On the first visit of a day, refills the energy and forgets the special objects of the day before.
  void CheckDailyReset();

  /// Records a start or a retry and counts its quests. The caller has paid the energy.
  void Enter(const AdventureObjectInfo& obj);
  /// Records how the run on the planet or against the boss that was entered last has ended.
  void RecordRunResult(bool isClear);
  /// Records that the object's reward was claimed.
  void AdventureObjectClear(const AdventureObjectInfo& obj);
  /// Planets and bosses stay claimed for the season, other objects until the next daily reset.
  bool IsClear(const AdventureObjectInfo& obj) const;
  AdventureBossRecord* GetAdventureBossRecord(int objIdx);
  AdventurePlanetRecord* GetAdventurePlanetRecord(int objIdx);
  AdventureObjectRecord* GetAdventureObjectRecord(int objIdx);

  /// Adds progress to every quest of the type, and completes the pass quests that have reached their count.
  void CheckAdventureQuest(E_AdventureQuestType type, int count);
  int GetQuestProgressCount(int index);

  /// What is already aboard changes places with the slot's content.
  void EquipDigger(int slotIdx, int diggerIdx);
  void EquipePlanetWeapon(int slotIdx, E_GearType type);
  int GetEquippedDigger(int slotIdx) const;
  E_GearType GetEquippedPlanetWeapon(int slotIdx) const;
  int GetEquippedDiggerCount() const;
  int GetEquippedPlanetWeaponCount() const;
  bool IsDiggerEquipped(int diggerIdx) const;
  bool IsPlanetWeaponEquipped(E_GearType type) const;
  /// The ship carries enough to be launched.
  bool IsReady() const;

  bool operator==(const AdventureRecord&) const = default;

  int UnlockedSpace = 0;
  /// The last daily reset.
  DateTime EnterDate;
  int CurrentMapIdx = 0;
  bool IsStartAdventure = false;
  SpaceShipRecord SpaceShip;
  /// When each object's reward was claimed.
  std::map<int, DateTime> ClearRecords;
  std::vector<int> DailySpecialObjectList;
  std::map<E_ItemType, BigNumber> AdventureInventory;
  std::vector<AdventureBossRecord> AdventureBossRecords;
  std::vector<AdventurePlanetRecord> AdventurePlanetRecords;
  std::vector<AdventureObjectRecord> AdventureObjectRecords;
  DateTime QuestUpdateDate;
  /// Progress by quest row, in the order first counted.
  OrderedMap<int, int> QuestMap;
  std::vector<int> CompleteQuestList;
  /// The object entered last: the one whose run is being played.
  int currentEnterObjIdx = 0;

 private:
  void EnterBoss(const AdventureObjectInfo& obj);
  void EnterPlanet(const AdventureObjectInfo& obj);
  void EnterObject(const AdventureObjectInfo& obj);
  void RestartDailyQuests();
  void CompletePassQuest(const AdventureQuestData& questData);
};

}  // namespace velkaro
