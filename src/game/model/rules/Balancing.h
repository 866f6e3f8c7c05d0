#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/BigNumber.h"
#include "game/model/enums/Enums.h"
#include "game/model/tables/EnemyData.h"
#include "game/model/tables/GearData.h"
#include "game/model/tables/GroundData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

struct DiggerRecord;

/// A price or a reward.
struct ItemAmount {
  E_ItemType type = E_ItemType::None;
  BigNumber amount{};
};

/// What a planet weapon's upgrades add, as fractions of its base attack and attack speed.
struct PlanetWeaponBonus {
  float attack = 0;
  float speed = 0;
};

/// The outcome of one digger draw.
struct DiggerPull {
  int diggerIndex = 0;
  int tier = 0;  ///< 0 to 3: the higher, the more copies.
  int count = 0;
};

/// The game's formulas. They keep no state and change none, except that the draws use up stored seeds.
///
/// Factors are worked out in single precision in the order written and widened only to multiply a BigNumber: many
/// results are truncated, so a rearranged formula gives other whole numbers.
namespace Balancing {

// Hit points
float GetChapterMultiplier(int chapter);
float GetDungeonDifficulty(int level);
BigNumber GetGroundMaxHp(const GroundData& data);
/// An event or adventure run in progress overrides `mode`.
BigNumber GetGroundMaxHp(const GroundData& data, E_GameMode mode);
BigNumber GetEnemyMaxHp(const EnemyData& data);
int GetAdventureSnakeBodyCount();

// Attack and damage
/// While a run is on screen, its buffs and debuffs count too.
BigNumber GetGearAtk(E_GearType gearType, int gearLevel);
BigNumber GetGearAtk(E_GearType gearType);
/// Zero for a module that the player does not hold.
BigNumber GetGearAtk(const std::string& boardModuleUid);
BigNumber GetAddedGearAtk(E_GearType gearType);
BigNumber GetGearDps(E_GearType type, BigNumber atk);
/// One hit in the current run.
BigNumber GetGearDamage(const GearData& data);
BigNumber GetGearDamage(const std::string& boardModuleUid);
float GetMultiplierByGearType(const GearData& data);
float GetDroneAttackDuration();
float GetMisileExolosionRange();

// Diggers
/// The value of the first equipped digger of grade 2 or more that has this upgrade, if there is one.
std::optional<float> GetDiggerEquipValue_B(E_DiggerOptionType type);
float GetDiggerEquipValue_D(E_DiggerOptionType type);
float GetDiggerBonusValue_A();
float GetDiggerBonusValue_C(E_DiggerOptionType optionType);
/// The flat table values of the unlocked diggers with this option.
float GetDiggerBonusValue_D(E_DiggerOptionType optionType);
/// The values that the gear's unlocked diggers have grown to.
float GetDiggerBonusValue_D(E_GearType gearType);
float GetDiggerOptionValueSum(E_DiggerType diggerType, E_DiggerOptionType optionType);
std::array<float, 11> GetDiggerUpgradeValues(E_DiggerOptionType type);
float GetDiggerOptionValueByLevel(int level, E_DiggerOptionType type);

// Board modules, planet weapons and the space ship
/// A weapon's damage a second, or another module's bonus. Throws for a module that the player does not hold.
BigNumber GetBoardModuleValue(const std::string& uid);
float GetBoardModuleValueMultiplier(int grade);
std::array<PlanetWeaponBonus, 11> GetPlanetWeaponUpgradeValueTuples();
PlanetWeaponBonus GetPlanetWeaponOptionValueByLevel(int level);
PlanetWeaponBonus GetPlanetWeaponOptionValueSum(E_GearType type);
E_PlanetWeaponQuestRewardType GetPlanetWeaponQuestRewardType(E_GearType type);
float GetPlanetWeaponQuestRewardValue(E_GearType type);
/// 0 before the first adventure.
float GetSpaceShipLevelValue(E_AdventureSkillType type);

// The pace of a run
int GetMaxExp(int level);
/// Of one delivery.
float GetEarningExp();
/// Of one ground block.
int GetFeverPoint();
float GetWorkerMvs();
/// Seconds, drawn anew at each call.
float GetWorkerFarmingSpd();
float GetAdventureSpaceShipMvs();
float GetAdventureWorkerBonusValue(const DiggerRecord& record);

// Rewards
int GetMaxEnergy();
/// The factor on Coin_A amounts given as whole numbers.
BigNumber GetEarningCoinAmount();
/// Of one coin drop.
BigNumber GetEarningCoinAmountByStage();
BigNumber GetCoinAmount(int count);
float GetAdMiningRewardRatio();
int GetMiningPlanetCoinAmount();
/// What has been mined so far or, with `max`, in the full time.
BigNumber GetMiningStarCoinAmount(bool max);
BigNumber GetRewardCoinAmountDungeonA(bool skip);
ItemAmount GetFirstClearRewardAmountDungeonA();
BigNumber GetStageClearRewardAmount(int rewardIdx, int targetStage, int targetStageLevel);

// Costs
int GetGearLevelUpCost(int level);
ItemAmount GetPlanetWeaponUnlockCost(E_GearType type);
/// At level 10 the next step is the evolution.
ItemAmount GetPlanetWeaponLevelUpCost(int grade, int level);
BigNumber GetDiggerLevelUpCost(int grade, int level);
BigNumber GetDiggerGradeUpCost(int grade);
/// Of whichever step comes next.
BigNumber GetDiggerCostWhatEver(int grade, int level);
BigNumber GetBoardModuleLevelUpCost(int level);
int GetBoardMergeCost(int grade);
float GetBoardMergeRate(int grade);

// Draws. They give table indexes, grant nothing, and throw when their pool is empty.
DiggerPull GetDiggerGacha();
int PullRandomDigger();
int GetBoardGacha();
int PullRandomBoard(E_BoardModuleType type, int grade);

// The one-time event and the adventure
int GetOneTimeEventTicketAmount(E_GameMode mode, float progress, bool skip);
/// The attack bonus, 0 to 1, for the progress made since the season began.
float GetOneTimeBonusValue();
/// The first block, 0 to 50, that the machine gun cannot clear quickly.
int FindOneTimeEventSkipBlockIndex();
bool IsCanSkipFrontStepOneTimeEvent();
int GetScoreWhenSkipOneTimeEvent();
/// A paid digger reward grows with each purchase made in earlier seasons.
ItemAmount GetOneTimeReward(const StoreData& storeData, int rewardIdx);
int GetAdventureMaxEnergy();

}  // namespace Balancing
}  // namespace velkaro
