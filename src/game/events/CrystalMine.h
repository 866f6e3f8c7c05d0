// How many crystals a mining yields, by the price multiplier that the player's country is given.
#pragma once

#include <array>

namespace velkaro::CrystalMine {

/// The weights of the thirteen steps from the smallest yield to the largest.
inline constexpr std::array kStepWeights{40.0, 24.0, 13.5, 5.0, 4.5, 4.0, 3.5, 1.5, 1.25, 1.0, 0.75, 0.5, 0.5};
inline constexpr int kLastStep = static_cast<int>(kStepWeights.size()) - 1;
/// What the weights add up to, over which a paid mining draws.
inline constexpr double kWeightTotal = 100;

/// What every mining yields at least, and all that a free one does. A multiplier that is not positive counts as 1.
int GetMinCrystalCount(float priceMult);
int GetMaxCrystalCount(float priceMult);
/// The step of a draw in [0, `kWeightTotal`]: the first whose running sum of weights reaches it, so that a draw on a
/// boundary falls to the step below it and every step can come up. Step 0 for a draw beyond the total.
int StepOf(double draw);
/// The yield of a paid mining, for a draw in [0, `kWeightTotal`].
int GetEarnCrystalCount(float priceMult, double draw);

}  // namespace velkaro::CrystalMine
