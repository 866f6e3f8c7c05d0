#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/enums/Enums.h"
#include "game/model/tables/AdventueObjectData.h"
#include "game/model/tables/DefineData.h"
#include "game/model/tables/GearData.h"
#include "game/model/tables/PriceData.h"
#include "game/model/tables/SkillData.h"
#include "game/model/tables/StageData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

/// What table rows and identifiers mean for this player. None of these changes anything.
inline namespace ComponentExtensions {

/// The price row that applies to the player.
const PriceData& GetPriceData(const StoreData& data);
inline int GetPrice(const PriceData& data) { return data.price; }
/// Purchases left in the current period; the largest int when there is no limit.
int GetStockCount(const StoreData& data);
bool IsSale(const StoreData& data);
bool IsSoldOut(const StoreData& data);
/// In stock, and costs nothing or an ad.
bool IsAvailableFree(const StoreData& data);
/// Whether the shop offers the product now.
bool IsUnLock(const StoreData& data);
std::string GetSku(const StoreData& data);

/// The gear of a chip, gear or planet-weapon item; None for any other.
E_GearType GetGearType(E_ItemType itemType);
/// Throws std::out_of_range for an item that is no digger.
E_DiggerType GetDiggerType(E_ItemType itemType);
/// The notice shown when the gear unlocks, or None.
E_ContentsOpenType GetOpenType(const GearData& data);
constexpr bool IsBoardModule(E_GearType type) { return type >= E_GearType::BM_Gun && type <= E_GearType::BM_Heaven; }
/// A planet weapon's number, 1 to 6; 0 for any other gear.
int GetPlanetWeaponStage(E_GearType type);
bool IsPlanetWeapon(E_GearType type);
/// The gear's "_Add" and "_Power_Up" cards, where it has them.
std::optional<E_SkillType> GetAddSkillType(E_GearType type);
std::optional<E_SkillType> GetPowerUpSkillType(E_GearType type);

/// What entering a run of the mode takes.
E_ItemType GetEnterItemType(E_GameMode mode);
int GetEnterItemCost(E_GameMode mode);

/// Whether the player holds the gear or has come far enough for it.
bool IsUnlock(const GearData& data);
bool IsUnlock(const GearData& data, int stage, int stageLevel);
bool IsUnlock(const SkillData& data);

/// "A" or "B", or "0" for a player who started before the test did.
std::string GetAbTestType(const DefineData& data);
/// The setting as an int, float, bool or std::string. Throws when its text is not one.
template <class T>
T GetValue(const DefineData& data);

/// A card's strength; power-ups count double in an Event_A run.
float GetValue(const SkillData& data);
/// The share of an exploration's time that the Master pass saves.
inline constexpr float kMasterPassTimeSaving = 0.2f;
/// Seconds, after the reductions of the pass and the ship.
int GetDuration(const AdventueObjectData& data);
int GetGoal(const StageData& data);

/// 0.5 gives "50%" and 0.125 gives "12.5%".
std::string ToPercent(float ratio);

}  // namespace ComponentExtensions
}  // namespace velkaro
