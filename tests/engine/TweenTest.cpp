/*
 * Runs tweens on nodes and compares the positions reached with values worked out by hand, which is
 * why most of them use linear easing. A Tween is a handle: settings made through it, even a const
 * one, reach the running tween, so results can be discarded. Several tests use one long tick
 * instead of many frames, to check that steps, calls and loops falling within a single frame are
 * all carried out in order.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using TweenTest = EngineTest;

Tween LinearX(Node& node, float end, float seconds) { return tween::MoveX(node, end, seconds).Eased(Ease::Linear); }

TEST_F(TweenTest, SettingsShapeTheMotion) {
  struct Case {
    const char* name;
    Tween (*configure)(const Tween&);
    float after;
    float x;
  };
  // Each starts at x = 2 and heads for 10 in a second.
  const Case cases[] = {
      {"plain", [](const Tween& t) { return t; }, 0.5f, 6},
      {"delayed", [](const Tween& t) { return t.Delayed(1); }, 1.25f, 4},
      {"from", [](const Tween& t) { return t.From(0.0f); }, 0.5f, 5},
      {"relative", [](const Tween& t) { return t.Relative(); }, 2, 12},
      {"speed based", [](const Tween& t) { return t.SpeedBased(); }, 3, 5},
      {"restart", [](const Tween& t) { return t.Loops(kForever); }, 2.25f, 4},
      {"yoyo", [](const Tween& t) { return t.Loops(2, LoopMode::Yoyo); }, 1.25f, 8},
      {"yoyo's end", [](const Tween& t) { return t.Loops(2, LoopMode::Yoyo); }, 3, 2},
      {"incremental", [](const Tween& t) { return t.Loops(3, LoopMode::Incremental); }, 4, 26},
      {"fixed step", [](const Tween& t) { return t.InFixedStep(); }, 0.55f, 6.32f},
  };
  for (const Case& each : cases) {
    Node& node = Spawn("", {2, 0});
    each.configure(LinearX(node, 10, 1));
    RunFor(each.after);
    // The tolerance is just over one frame of the fastest motion, 10 / 60 = 0.167.
    EXPECT_NEAR(node.X(), each.x, 0.17f) << each.name;
  }
}

TEST_F(TweenTest, SequenceStepsStartFromWhereTheLastEndedAndNoCallIsMissed) {
  Node& node = Spawn();
  std::string trace;
  tween::Sequence(node)
      .Call([&] { trace += "a"; })
      .Then(LinearX(node, 4, 0.01f))
      .With(tween::MoveY(node, 1, 0.02f))
      .Wait(0.01f)
      .Then(LinearX(node, 1, 0.01f).Relative())
      .Call([&] { trace += fmt::format("{}", node.X()); })
      .Loops(2)
      .OnComplete([&] { trace += "!"; });
  // A single tick longer than both rounds together, so each call has to be made in passing.
  engine.Tick(0.1f);
  EXPECT_EQ(trace, "a5a5!");
  EXPECT_EQ(node.Position(), (Vec2{5, 1}));
  EXPECT_EQ(engine.Count().tweens, 0);
}

TEST_F(TweenTest, CallMaySteerItsOwnSequence) {
  struct Case {
    const char* name;
    void (Tween::*steer)() const;
    float x;
  };
  const Case cases[] = {{"kill", &Tween::Kill, 1},
                        {"pause", &Tween::Pause, 1},
                        {"rewind", &Tween::Rewind, 0},
                        {"restart", &Tween::Restart, 0},
                        {"complete", &Tween::Complete, 9}};
  // Scaled time stands still, so the sequence can only advance because it is set to unscaled.
  Time::SetScale(0);
  for (const Case& each : cases) {
    for (const int loops : {1, 3}) {
      Node& node = Spawn();
      int calls = 0;
      const Tween sequence = tween::Sequence(node).Unscaled().Loops(loops);
      sequence.Then(LinearX(node, 1, 0.1f))
          .Call([&] { calls++ == 0 ? (sequence.*each.steer)() : void(); })
          .Then(LinearX(node, 9, 0.1f));
      engine.Tick(0.5f);
      // The call comes at x = 1, and the rest of the tick must not move the node on: a restarted
      // sequence still stands at 0.
      EXPECT_EQ(node.X(), each.x) << each.name << ", " << loops << " loops";

      sequence.Resume();
      engine.Tick(1);
      // The call that paused the sequence is not made again on resuming, so there is one for each
      // loop.
      if (each.steer == &Tween::Pause) EXPECT_EQ(calls, loops);
      EXPECT_FALSE(sequence.IsActive()) << each.name;
    }
  }
}

TEST_F(TweenTest, UpdateMayCompleteItsOwnTween) {
  Node& node = Spawn();
  int completions = 0;
  const Tween move = LinearX(node, 5, 1).OnComplete([&] { ++completions; });
  // Completing from inside the update must not let the same tick complete the tween a second time.
  move.OnUpdate([&] { move.Complete(); });
  Tick();
  EXPECT_EQ(node.X(), 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PlaybackCanBeSteered) {
  Node& node = Spawn();
  const Tween walk = LinearX(node, 10, 5).SpeedBased();
  RunFor(1);
  walk.Pause();
  RunFor(1);
  EXPECT_NEAR(node.X(), 5, 1e-3f);
  // There is no Resume here: the new target also sets the paused tween going, from 5 towards -5 at
  // the same 5 units a second.
  walk.Retarget(-5.0f);
  RunFor(1);
  EXPECT_NEAR(node.X(), 0, 1e-3f);
  walk.Complete();
  EXPECT_EQ(node.X(), -5);
  Tick();
  // The handle still works a tick after completion and can bring the tween back.
  walk.Restart();
  RunFor(0.5f);
  EXPECT_NEAR(node.X(), 2.5f, 1e-3f);
}

TEST_F(TweenTest, ShakeMovesAndEndsWhereItBeganAndRotationTakesTheShortWay) {
  Node& node = Spawn("", {0, 3});
  node.SetLocalRotation(350);
  tween::Shake(node, {0, 0.25f}, 0.15f);
  tween::Rotate(node, 10, 1).Eased(Ease::Linear);
  Tick();
  EXPECT_GT(node.Y(), 3.1f);
  RunFor(0.5f);
  EXPECT_EQ(node.Y(), 3);
  // The short way from 350 to 10 passes 0 halfway. The long way would be near 180 by then.
  EXPECT_NEAR(DeltaAngle(0, node.LocalRotation()), 0, 1);
}

}  // namespace
}  // namespace velkaro
