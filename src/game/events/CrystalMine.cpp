#include "game/events/CrystalMine.h"

#include <cfenv>
#include <cmath>
#include <numeric>

#include "base/Numbers.h"

namespace velkaro::CrystalMine {
namespace {

/// Halves go to the even neighbour.
int RoundHalfEven(double value) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(mode);
  // A price factor from the remote document near 0 makes the count past any int.
  return SaturateCast<int>(rounded);
}

double Richness(float priceMult) { return priceMult > 0 && std::isfinite(priceMult) ? 1.0 / priceMult : 1.0; }

}  // namespace

int GetMinCrystalCount(float priceMult) { return SaturatingAdd(RoundHalfEven(0.4 * Richness(priceMult)), 1); }

int GetMaxCrystalCount(float priceMult) { return RoundHalfEven(Richness(priceMult) * GetMinCrystalCount(priceMult)); }

// The weights add up to 100, not to the 99.5 that was once written beside them: drawing over 99.5 would never reach
// the last step, so the largest yield could not happen.
static_assert(std::accumulate(kStepWeights.begin(), kStepWeights.end(), 0.0) == kWeightTotal);

int StepOf(double draw) {
  double sum = 0;
  for (int step = 0; step <= kLastStep; ++step) {
    sum += kStepWeights[step];
    if (sum >= draw) return step;
  }
  return 0;
}

int GetEarnCrystalCount(float priceMult, double draw) {
  const int least = GetMinCrystalCount(priceMult);
  const int most = std::max(GetMaxCrystalCount(priceMult), least);
  const int step = StepOf(draw);
  return std::clamp(RoundHalfEven(least + static_cast<double>(most - least) * step / kLastStep), least, most);
}

}  // namespace velkaro::CrystalMine
