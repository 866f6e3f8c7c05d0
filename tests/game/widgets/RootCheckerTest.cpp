/*
 * Counts checks with the game's time stopped: the base Check is what books the next one, so the
 * override that skips it on its third call ends the series.
 */
#include "game/widgets/RootChecker.h"

#include "support/EngineTest.h"

namespace velkaro {
namespace {

using RootCheckerTest = EngineTest;

struct ThreeChecks : RootChecker {
  void Check() override {
    if (++count < 3) RootChecker::Check();
  }
  int count = 0;
};

TEST_F(RootCheckerTest, ChecksWhileTheGameIsPausedUntilItIsDone) {
  Time::SetScale(0);
  const ThreeChecks& checker = Spawn().Add<ThreeChecks>();
  RunFor(0.4f);
  EXPECT_EQ(checker.count, 2);
  RunFor(2);
  EXPECT_EQ(checker.count, 3);
}

}  // namespace
}  // namespace velkaro
