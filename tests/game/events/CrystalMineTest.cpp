#include "game/events/CrystalMine.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(CrystalMineTest, ACheaperCountryMinesMoreAndAFreeMiningTheLeast) {
  EXPECT_EQ(CrystalMine::GetMinCrystalCount(1), 1);
  EXPECT_EQ(CrystalMine::GetMaxCrystalCount(1), 1);
  EXPECT_EQ(CrystalMine::GetMinCrystalCount(0.1f), 5);
  EXPECT_EQ(CrystalMine::GetMaxCrystalCount(0.1f), 50);
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(0.1f, 0), 5);
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(1, 0.999f), 1);
  EXPECT_EQ(CrystalMine::GetMinCrystalCount(0.25f), 3);
  EXPECT_EQ(CrystalMine::GetMaxCrystalCount(0.25f), 12);
}

TEST(CrystalMineTest, EveryStepCanComeUpAndTheLastGivesTheMost) {
  // The weights add up to 100: a draw over 99.5 of them never reached the last half a hundredth.
  EXPECT_EQ(CrystalMine::StepOf(0.999f), CrystalMine::kLastStep);
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(0.1f, 0.999f), 50);
  std::vector<int> seen(CrystalMine::kLastStep + 1);
  for (int i = 0; i < 10000; ++i) ++seen.at(CrystalMine::StepOf(static_cast<float>(i) / 10000));
  for (int step = 0; step <= CrystalMine::kLastStep; ++step) {
    EXPECT_NEAR(seen[step], 100 * CrystalMine::kStepWeights[step], 2) << "step " << step;
  }
}

TEST(CrystalMineTest, AMultiplierThatIsNotPositiveCountsAsOne) {
  for (const float odd : {0.0f, -2.0f, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(CrystalMine::GetMinCrystalCount(odd), 1);
    EXPECT_EQ(CrystalMine::GetEarnCrystalCount(odd, 0.999f), 1);
  }
}

}  // namespace
}  // namespace velkaro
