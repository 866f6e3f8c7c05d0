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
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(1, 99.9), 1);
  EXPECT_EQ(CrystalMine::GetMinCrystalCount(0.25f), 3);
  EXPECT_EQ(CrystalMine::GetMaxCrystalCount(0.25f), 12);
  // The remote document may give a multiplier so near 0 that the counts pass every int: they stop there.
  EXPECT_EQ(CrystalMine::GetMinCrystalCount(1e-30f), std::numeric_limits<int>::max());
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(1e-30f, 50), std::numeric_limits<int>::max());
}

TEST(CrystalMineTest, ADrawOnARunningSumFallsToTheStepBelowIt) {
  struct Case {
    double draw;
    int step;
  };
  const Case cases[] = {{0, 0},     {40, 0},     {40.01, 1}, {64, 1},    {64.01, 2},  {77.5, 2}, {82.5, 3},
                        {98.25, 9}, {98.26, 10}, {99, 10},   {99.5, 11}, {99.51, 12}, {100, 12}};
  for (const auto [draw, step] : cases) EXPECT_EQ(CrystalMine::StepOf(draw), step) << "draw " << draw;
  // Where the country's multiplier is 0.25, a draw of exactly 40 yields the least, 3, and not step 1's 4.
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(0.25f, 40), 3);
}

TEST(CrystalMineTest, EveryStepCanComeUpAndTheLastGivesTheMost) {
  // The weights add up to 100: a draw over 99.5 of them never reached the last half a hundredth.
  EXPECT_EQ(CrystalMine::StepOf(99.9), CrystalMine::kLastStep);
  EXPECT_EQ(CrystalMine::GetEarnCrystalCount(0.1f, 99.9), 50);
  std::vector<int> seen(CrystalMine::kLastStep + 1);
  for (int i = 0; i < 10000; ++i) ++seen.at(CrystalMine::StepOf((i + 0.5) / 100));
  for (int step = 0; step <= CrystalMine::kLastStep; ++step) {
    EXPECT_NEAR(seen[step], 100 * CrystalMine::kStepWeights[step], 2) << "step " << step;
  }
}

TEST(CrystalMineTest, AMultiplierThatIsNotPositiveCountsAsOne) {
  for (const float odd : {0.0f, -2.0f, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(CrystalMine::GetMinCrystalCount(odd), 1);
    EXPECT_EQ(CrystalMine::GetEarnCrystalCount(odd, 99.9), 1);
  }
}

}  // namespace
}  // namespace velkaro
