#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "base/BigNumber.h"
#include "base/Numbers.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/tables/RewardData.h"
#include "game/model/tables/StoreData.h"

/// What a spin costs and what it can pay.
namespace velkaro::SlotRules {

/// The gears that the machine pays, in the order of their chip items.
inline constexpr std::array slotItemTypes{E_GearType::MachineGun, E_GearType::Drone,      E_GearType::Ball,
                                          E_GearType::Saw,        E_GearType::Missile,    E_GearType::RobotFactory,
                                          E_GearType::MrDynamite, E_GearType::DiceBuster, E_GearType::DoublePang,
                                          E_GearType::Plasmatron};

/// Past the end for a gear that is not among them.
constexpr size_t IndexOf(E_GearType gear) { return std::ranges::find(slotItemTypes, gear) - slotItemTypes.begin(); }

inline constexpr std::array kBets{1, 2, 5, 10};

/// An outcome is the number of reels that show the same gear.
inline constexpr int kAllDifferent = 1;
inline constexpr int kTwoAlike = 2;
inline constexpr int kJackpot = 3;

BigNumber SpinCost(int useCount, int bet);
/// Held at the int's ends rather than overflow, whatever the bet.
constexpr int ChipCount(int outcome, int bet) { return SaturateCast<int>((5.0 * outcome + 11) * bet); }

/// Which of the three reward icons, from 0, an outcome stops a reel on: A A A, A A B or A B C.
constexpr int RewardOnReel(int outcome, int reel) { return std::max(0, reel + 1 - outcome); }

std::vector<E_GearType> UnlockedGears();
/// The item as which a gear's chips are held.
E_ItemType ChipItem(E_GearType gear);

/// The position in `slotItemTypes` of an unlocked gear. Throws when there is none.
int DrawStartIndex();
int DrawOutcome();

/// Those of a product's rewards that are chips.
std::vector<const RewardData*> ChipRewards(const StoreData& product);

}  // namespace velkaro::SlotRules
