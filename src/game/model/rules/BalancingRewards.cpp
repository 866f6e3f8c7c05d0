// The pace of a run, and what playing and waiting pay.

#include <algorithm>

#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Const.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/model/tables/RewardData.h"

namespace velkaro::Balancing {
namespace {

using Option = E_DiggerOptionType;

constexpr float kBaseDeliveryExp = 40;
constexpr int kBaseFeverPoint = 50;
constexpr float kBaseWorkerSpeed = 2;
constexpr float kBaseShipSpeed = 4;

float SkillValue(E_SkillType skill) { return GameRoot::Run().GetSkillValue(skill); }

/// `bonus` plus what the diggers and the module in `part` do for the workers.
float WithWorkerBonuses(float bonus, Option option, E_BoardModulePartsType part) {
  bonus = bonus + GetDiggerBonusValue_D(option) + GetDiggerBonusValue_C(option) + GetDiggerEquipValue_D(option);
  UserDataSystem& player = GameRoot::UDS();
  const BoardModuleRecord* module = player.GetBoardModule(player.GetEquippedBoardModule(part));
  // A module counts only if one is equipped in this part and its row is in the table; otherwise
  // the digger bonuses stand alone.
  if (!module || !BoardModuleData::BoardModuleDataMap.contains(module->Index)) return bonus;
  return bonus + GetBoardModuleValue(module->Uid).ToFloat();
}

int DungeonLevel() { return GameRoot::UDS().GetGameLevel(E_GameMode::Dungeon_A); }

}  // namespace

int GetMaxExp(int level) {
  int exp = Const::IsOneTimeEventMode() ? 120 : 150;
  // The steps shrink from 60 to 50 and then stay at 40. From a base of 150, levels 1 to 5 need
  // 150, 210, 260, 300 and 340.
  for (int i = 1, step = 60; i < level; ++i, step = std::max(step - 10, 40)) exp += step;
  const bool isSlower = GameRoot::Instance().currGameMode == E_GameMode::Dungeon_A || Const::IsAdventureMode();
  // The slower modes add a flat 50 at every level, after the steps have been summed.
  return isSlower ? exp + 50 : exp;
}

float GetEarningExp() {
  float bonus = SkillValue(E_SkillType::Worker_Exp_Up) + SkillValue(E_SkillType::Worker_Upgrade_A) +
                GetPlanetWeaponQuestRewardValue(E_GearType::Worker);
  bonus = WithWorkerBonuses(bonus, Option::Worker_Exp_Up, E_BoardModulePartsType::Machine);
  // The record is fetched only in adventure mode; in any other mode the pointer is null and the
  // ship's diggers add nothing.
  if (const AdventureRecord* adventure = Const::IsAdventureMode() ? GameRoot::UDS().GetAdventureRecord() : nullptr) {
    for (int diggerIndex : adventure->SpaceShip.DiggerSlot) {
      // Empty slots are passed over before the lookup, and a slot whose digger has no record adds
      // nothing either.
      if (diggerIndex == SpaceShipRecord::kNoDigger) continue;
      if (const DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerIndex))
        bonus += GetAdventureWorkerBonusValue(*digger);
    }
  }
  // The bonuses are summed first and applied once, as a share of the base: a sum of 0.5 gives 60.
  return bonus * kBaseDeliveryExp + kBaseDeliveryExp;
}

int GetFeverPoint() {
  const float bonus = GetDiggerBonusValue_C(Option::Inc_Fever_Point) + GetDiggerEquipValue_D(Option::Inc_Fever_Point);
  // The bonus part is truncated: 0.25 gives 12.5, so 12 is added and the result is 62.
  return static_cast<int>(bonus * kBaseFeverPoint) + kBaseFeverPoint;
}

float GetWorkerMvs() {
  const float bonus = WithWorkerBonuses(SkillValue(E_SkillType::Worker_Speed_Up), Option::Worker_Speed_Up,
                                        E_BoardModulePartsType::Floor);
  // Worker_Upgrade_A adds its value directly to the speed, outside the share of the base, whereas
  // GetEarningExp counts it within the share. A bonus of 0.5 and a skill value of 1 give 1 + 2 + 1
  // = 4.
  return bonus * kBaseWorkerSpeed + kBaseWorkerSpeed + SkillValue(E_SkillType::Worker_Upgrade_A);
}

float GetWorkerFarmingSpd() {
  // One level of the skill is enough for the shorter time, and more levels do not shorten it
  // further. The time is rolled anew on each call, within a tenth either way: about 1.8 to 2.2 or
  // 2.7 to 3.3 seconds.
  const float seconds = GameRoot::Run().GetSkillLevel(E_SkillType::Worker_Upgrade_A) > 0 ? 2 : 3;
  return seconds + Random::Range(-0.1f * seconds, 0.1f * seconds);
}

float GetAdventureSpaceShipMvs() {
  return GetSpaceShipLevelValue(E_AdventureSkillType::IncSpaceShipSpd) * kBaseShipSpeed + kBaseShipSpeed;
}

// Grade 0 already gives 0.02, and grade 4 gives 0.1.
float GetAdventureWorkerBonusValue(const DiggerRecord& record) { return record.Grade * 0.02f + 0.02f; }

int GetMaxEnergy() { return Const::MAX_ENERGY; }

BigNumber GetEarningCoinAmount() { return BigNumber(2); }

// The chapter stops counting at 4, so the amount runs from 2 coins in chapter 0 to 10 from chapter
// 4 on.
BigNumber GetEarningCoinAmountByStage() { return GetCoinAmount(std::min(GameRoot::UDS().GetChapter(), 4) + 1); }

BigNumber GetCoinAmount(int count) { return GetEarningCoinAmount() * count; }

float GetAdMiningRewardRatio() { return 5; }

int GetMiningPlanetCoinAmount() { return std::min(GameRoot::UDS().GetStageWithChapter(), 36) * 5 + 22; }

BigNumber GetMiningStarCoinAmount(bool max) {
  UserDataSystem& player = GameRoot::UDS();
  const TimeSpan elapsed = TimeSystem::GetCurTime() - player.GetUD().OfflineRewardDate;
  // Clamping at 0 covers a reward date that lies ahead of the current time. Saturating comes
  // first, so that a very long absence still fits an int before it is limited.
  const int minutes = max ? Const::MAX_OFFLINE_REWARD_TIME
                          : std::clamp(SaturateCast<int>(elapsed.TotalMinutes()), 0, Const::MAX_OFFLINE_REWARD_TIME);
  // The stage factor is 2 at stage 2 and grows by a quarter per stage. In chapter 0, 60 minutes at
  // stage 10 pay 2 * 60 * 4 = 480.
  return GetEarningCoinAmountByStage() * minutes * ((player.GetStageWithChapter() - 2) / 4.0f + 2);
}

BigNumber GetRewardCoinAmountDungeonA(bool skip) {
  const int base = RewardData::RewardDataMap.at(Const::DUNGEON_A_REWARD_IDX).amount;
  // A skip pays for the floor last cleared.
  const int floor = skip ? DungeonLevel() - 1 : DungeonLevel();
  // Floor 1 pays the base and each further floor a fifth of it more, so floor 6 pays double.
  return BigNumber(base) + base * 0.2f * (floor - 1);
}

ItemAmount GetFirstClearRewardAmountDungeonA() {
  constexpr int kFirstDeepFloor = 6;
  const int floor = DungeonLevel();
  // Floors 1 to 5 add a flat 200 per floor to one reward row, so floor 5 adds 800. From floor 6
  // another row applies and grows by a tenth of its own amount per floor, starting with no
  // addition at floor 6.
  if (floor < kFirstDeepFloor) {
    const RewardData& reward = RewardData::RewardDataMap.at(Const::DUNGEON_A_FIRST_CLEAR_REWARD_IDX_BEFORE_5F);
    return {reward.type, BigNumber(reward.amount) + 200 * (floor - 1)};
  }
  const RewardData& reward = RewardData::RewardDataMap.at(Const::DUNGEON_A_FIRST_CLEAR_REWARD_IDX_AFTER_5F);
  return {reward.type, BigNumber(reward.amount) + reward.amount * 0.1f * (floor - kFirstDeepFloor)};
}

BigNumber GetStageClearRewardAmount(int rewardIdx, int targetStage, int targetStageLevel) {
  const RewardData& reward = RewardData::RewardDataMap.at(rewardIdx);
  const int stages = targetStage - 1;
  const int levels = targetStageLevel - 1;
  switch (reward.type) {
    case E_ItemType::Coin_A:
      // The additions for stage and level are multiplied by the chapter factor too. An amount of
      // 100 for stage 3, level 2 in chapter 1 gives (200 + 300 + 50) * 4 = 2200.
      return (GetCoinAmount(reward.amount) + 150 * stages + 50 * levels) * (2 * GameRoot::UDS().GetChapter() + 2);
    case E_ItemType::Coin_B:
      // The chapter plays no part here, and targets below 1 cannot pull the reward under the row's
      // amount.
      return BigNumber(reward.amount) + 50 * std::max(stages, 0) + 10 * std::max(levels, 0);
    default:
      return BigNumber(reward.amount);
  }
}

}  // namespace velkaro::Balancing
