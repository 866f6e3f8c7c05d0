/*
 * Prices a spin, draws its gear and outcome, and picks the chips out of a product's rewards, with
 * no state kept between calls.
 */
#include "game/slots/SlotRules.h"

#include "base/Random.h"
#include "game/model/rules/Rules.h"

namespace velkaro::SlotRules {
namespace {

// The price stops rising here: the 61st use costs as much as the 60th.
constexpr int kLastPriceRise = 60;

constexpr int kOddsRange = 1000;
// Both limits are cumulative: rolls 0 to 149 are a jackpot, 150 to 499 two alike, and 500 to 999
// all different.
constexpr int kJackpotBelow = 150;
constexpr int kTwoAlikeBelow = 500;

}  // namespace

BigNumber SpinCost(int useCount, int bet) {
  const BigNumber rises(std::min(useCount, kLastPriceRise));
  return (Const::SLOTMACHINE_SPIN_COST + rises * Const::SLOTMACHINE_SPIN_COST_INCREASE) * BigNumber(bet);
}

std::vector<E_GearType> UnlockedGears() {
  std::vector<E_GearType> unlocked;
  std::ranges::copy_if(slotItemTypes, std::back_inserter(unlocked), Conditions::IsGearUnlock);
  return unlocked;
}

E_ItemType ChipItem(E_GearType gear) { return ParseEnum<E_ItemType>("Chip_" + EnumName(gear)).value(); }

int DrawStartIndex() {
  // Without this check the loop below would never end.
  if (UnlockedGears().empty()) throw std::runtime_error("The slot machine has no unlocked gear");
  while (true) {
    const int index = Random::Range(0, static_cast<int>(slotItemTypes.size()));
    if (Conditions::IsGearUnlock(slotItemTypes[index])) return index;
  }
}

int DrawOutcome() {
  const int roll = Random::Range(0, kOddsRange);
  return roll < kJackpotBelow ? kJackpot : roll < kTwoAlikeBelow ? kTwoAlike : kAllDifferent;
}

std::vector<const RewardData*> ChipRewards(const StoreData& product) {
  std::vector<const RewardData*> chips;
  // The result points into `RewardDataMap`, so it must not outlive those entries.
  for (const int index : product.reward_list) {
    const RewardData& reward = RewardData::RewardDataMap.at(index);
    if (reward.type > E_ItemType::Chip_Start && reward.type < E_ItemType::Chip_End) chips.push_back(&reward);
  }
  return chips;
}

}  // namespace velkaro::SlotRules
