/*
 * Checks that the pool gives back a released object, leaves it out for a short rest once
 * SetDoNotUse is called, and then hands it out again.
 */
#include "game/run/RunTest.h"

namespace velkaro {
namespace {

using PoolManagerTest = RunTest;

TEST_F(PoolManagerTest, HandsOutAnObjectAgainOnlyWhenItIsInactiveAndRested) {
  EnterStill();
  PoolManager& pool = PoolManager::Instance();
  Node& first = pool.Spawn("Bubble_Reward", {});
  EXPECT_NE(&pool.Spawn("Bubble_Reward", {}), &first);

  first.SetActive(false);
  EXPECT_EQ(&pool.Get("Bubble_Reward"), &first);
  // The object is inactive already, so only the rest keeps it back; 0.15 s is enough to end it.
  pool.SetDoNotUse(first);
  EXPECT_NE(&pool.Get("Bubble_Reward"), &first);
  game.Wait(0.15f);
  EXPECT_EQ(&pool.Get("Bubble_Reward"), &first);
}

}  // namespace

}  // namespace velkaro
