#include "base/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace velkaro {
namespace {

TEST(Rng, IntegersCoverTheirRangeEvenlyAndExcludeItsEnd) {
  Rng rng(7);
  std::map<int, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[rng.Range(-2, 3)];
  ASSERT_EQ(counts.size(), 5u);
  for (int value = -2; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 100);
  EXPECT_EQ(rng.Range(4, 4), 4);
}

// Saves hold seeds, so the sequence of a seed must never change.
TEST(Rng, KeepsItsSequence) { EXPECT_EQ(Rng(0).NextBits(), 0x99EC5F36CB75F2B4u); }

}  // namespace
}  // namespace velkaro
