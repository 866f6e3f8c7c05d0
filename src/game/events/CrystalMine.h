// How many crystals a mining yields, by the price multiplier that the player's country is given.
#pragma once

#include <array>

namespace velkaro::CrystalMine {

/// The weights of the thirteen steps from the smallest yield to the largest.
inline constexpr std::array kStepWeights{40.0, 24.0, 13.5, 5.0, 4.5, 4.0, 3.5, 1.5, 1.25, 1.0, 0.75, 0.5, 0.5};
inline constexpr int kLastStep = static_cast<int>(kStepWeights.size()) - 1;

/// What every mining yields at least, and all that a free one does. A multiplier that is not positive counts as 1.
int GetMinCrystalCount(float priceMult);
int GetMaxCrystalCount(float priceMult);
/// The step of a draw in [0, 1): its share of the weights' real sum, so that every step can come up.
int StepOf(float draw);
/// The yield of a paid mining, for a draw in [0, 1).
int GetEarnCrystalCount(float priceMult, float draw);

}  // namespace velkaro::CrystalMine
