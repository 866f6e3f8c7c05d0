/*
 * Works out what the one-time event pays, how far a strong player may skip into it, and two
 * neighbouring values: shop rewards and the adventure energy cap. Nothing is stored here; each
 * result is computed afresh from the player's records and the tables. The skip functions all rest
 * on FindOneTimeEventSkipBlockIndex, so the permission to skip and the score for it agree only
 * while gun and season stay the same between the calls.
 */
#include <algorithm>
#include <cmath>

#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/Const.h"
#include "game/model/tables/RewardData.h"

namespace velkaro::Balancing {
namespace {

constexpr int kMaxTicketsPerRun = 60;

/// The event's blocks are all alike up to this one, and then each is tougher than the last.
constexpr int kLastPlainBlock = 19;
constexpr float kBlockGrowth = 1.055f;
constexpr int kMaxSkippedBlocks = 50;
constexpr int kFewestBlocksWorthSkipping = 21;
constexpr float kQuickClearSeconds = 1.5f;

/// How often the product was bought, if it last was before this season.
int EarlierPurchaseCount(const StoreData& product) {
  // A purchase made at or after the season's start counts as 0, just as a missing season or
  // purchase record does.
  const EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  const PurchaseRecord* purchase = GameRoot::UDS().GetPurchaseRecord(product.index);
  return season && purchase && purchase->PurchaseTime < season->StartDate ? purchase->PurchaseCount : 0;
}

}  // namespace

int GetOneTimeEventTicketAmount(E_GameMode mode, float progress, bool skip) {
  if (!Conditions::IsOpenOneTimeEvent()) return 0;
  // In Stage mode the stage point is used as it is and skip has no effect; other modes go one
  // level lower for a skip.
  const int level =
      mode == E_GameMode::Stage ? Const::GetStagePoint() : GameRoot::UDS().GetGameLevel(mode) - (skip ? 1 : 0);
  // The cap applies before progress does, so half a run gives at most 30. Level 10 is worth 40
  // tickets, or 20 at progress 0.5; the cap is reached at level 17, where 3 * 17 + 10 is 61.
  return SaturateCast<int>(std::min(3 * level + 10, kMaxTicketsPerRun) * progress);
}

float GetOneTimeBonusValue() {
  UserDataSystem& player = GameRoot::UDS();
  const EventOneTimeRecord* season = player.GetOneTimeRecord();
  if (!season) return 0;

  const GameRecord& record = player.GetGameRecord(E_GameMode::Stage);
  const int start =
      Const::GetStagePoint(season->ChapterWhenStarted, season->StageWhenStarted, season->LevelWhenStarted);
  // Both parts are capped so that a record beyond the last stage or level does not count as
  // further progress.
  const int now = Const::GetStagePoint(player.GetChapter(), std::min(record.Stage, Const::MAX_STAGE),
                                       std::min(record.Level, Const::MAX_STAGE_LEVEL));
  // The later the start, the more each level is worth: a start at point 110 gives 0.15 per level,
  // so four levels on make 0.6. From point 210 the rate stays at 0.25.
  const float bonusPerLevel = std::min((start - 10) * 0.001f + 0.05f, 0.25f);
  // Clearing a chapter's last level puts the player back at its level 1 until they move on, behind the start.
  return std::clamp(bonusPerLevel * (now - start), 0.0f, 1.0f);
}

int FindOneTimeEventSkipBlockIndex() {
  const GearData* gun = GearData::GearDataList.Find(&GearData::gear_type, E_GearType::MachineGun);
  if (!gun) return 0;
  const BigNumber quickDamage = GetGearAtk(gun->gear_type) * gun->atk_mult / gun->delay * kQuickClearSeconds;
  const GroundData& ground = GroundData::GroundDataList.Get(&GroundData::ground_type, E_GroundType::Normal);
  const BigNumber plainHp = GetGroundMaxHp(ground, E_GameMode::Event_A);
  // Returns the first block whose ground outlasts the quick damage. Blocks 0 to 19 share the same
  // hit points, so the answer is either 0 or at least 20. Block 21 has growth 1.055 squared, about
  // 1.113.
  for (int block = 0; block < kMaxSkippedBlocks; ++block) {
    const double growth = std::pow(static_cast<double>(kBlockGrowth), std::max(block - kLastPlainBlock, 0));
    if (plainHp * growth >= quickDamage) return block;
  }
  return kMaxSkippedBlocks;
}

bool IsCanSkipFrontStepOneTimeEvent() { return FindOneTimeEventSkipBlockIndex() >= kFewestBlocksWorthSkipping; }

int GetScoreWhenSkipOneTimeEvent() {
  const int blocks = FindOneTimeEventSkipBlockIndex();
  // For 40 blocks this is 44000 and the enemies add 40 * 1.5 / 40 * 3000 = 4500, 48500 in all. The
  // 1.5f keeps the division by 40 in floating point; in integers it would drop the remainder.
  const int forBlocks = static_cast<int>(blocks * 1000 * 1.1);
  const int forEnemies = static_cast<int>(blocks * 1.5f / 40 * 3000);
  return forBlocks + forEnemies;
}

ItemAmount GetOneTimeReward(const StoreData& storeData, int rewardIdx) {
  const RewardData& reward = RewardData::RewardDataMap.at(rewardIdx);
  const PriceData& price = GetPriceData(storeData);
  const bool isPaid = price.item_type == E_ItemType::Crystal || price.price_type == E_PriceType::RealMoney;
  const bool isDigger = reward.type >= E_ItemType::Digger_Start && reward.type <= E_ItemType::Digger_End;
  const int purchases = isPaid && isDigger ? EarlierPurchaseCount(storeData) : 0;
  // The boost comes on top of the row's amount: two earlier purchases of a reward of 10 give
  // trunc(1.6 * 10) = 16, so 26 in all. Rewards that are not diggers, or not paid for, keep the
  // plain amount.
  const float boost = purchases > 0 ? std::trunc((purchases * 0.3f + 1) * reward.amount) : 0;
  return {reward.type, BigNumber(reward.amount) + boost};
}

int GetAdventureMaxEnergy() {
  const float bonus = GetSpaceShipLevelValue(E_AdventureSkillType::IncMaxAdventureEnergy);
  // Only the bonus is truncated, so a bonus worth less than one point adds nothing.
  return static_cast<int>(bonus * Const::ADVENTURE_MAX_ENERGY) + Const::ADVENTURE_MAX_ENERGY;
}

}  // namespace velkaro::Balancing
