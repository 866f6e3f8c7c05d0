/*
 * Checks when the paced frame rate drops to the idle rate and when it returns to the full one.
 * Each test drives its own Engine in steps of 1/60 s and reads the rate from Time. Looping motion
 * and particles let the rate fall, while motion that ends or a held finger keeps it up.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace velkaro {
namespace {

constexpr int kFull = 60, kIdle = 30;

class FramePaceTest : public testing::Test {
 protected:
  FramePaceTest() { Time::SetIdleFrameRate(kIdle); }

  void PlayFor(float seconds) {
    for (float played = 0; played < seconds; played += 1.0f / kFull) engine.Tick(1.0f / kFull);
  }

  // Members are built in this order, so the engine exists before the node is added to the scene
  // and before the constructor body sets the idle rate.
  Engine engine;
  Node& node = Scene::Root().AddChild("Thing");
};

// Whatever the player follows keeps the full rate, and half a second after it; flourishes, which loop, don't.
TEST_F(FramePaceTest, OnlyMotionsThatEndKeepTheFullRate) {
  Animator& animator = node.Add<Animator>();
  animator.AddClip("Bob", 1).Loop().MoveY(node, {{0, 0}, {1, 10}});
  animator.AddClip("Jump", 1).MoveY(node, {{0, 0}, {1, 10}});
  tween::Scale(node, 2, 1).Loops(kForever, LoopMode::Yoyo);
  // Sparks, which a flourish throws now and then.
  ParticleEmitter& sparks = node.AddChild().Add<ParticleEmitter>(ParticleDef{.sprites = {Sprite()}, .life = 1});

  animator.Play("Bob");
  sparks.Emit(5);
  // Longer than the half second for which the full rate lingers.
  PlayFor(0.6f);
  EXPECT_EQ(Time::PacedFrameRate(), kIdle);

  const std::vector<std::pair<const char*, std::function<void()>>> motions{
      {"a clip that ends", [&] { animator.Play("Jump"); }},
      {"a tween that ends", [&] { tween::MoveX(node, 5, 1); }},
      {"a finger held", [] { Input::Get().Press({10, 10}); }},
  };
  for (const auto& [motion, start] : motions) {
    SCOPED_TRACE(motion);
    start();
    PlayFor(0.3f);
    EXPECT_EQ(Time::PacedFrameRate(), kFull);
    // After 0.8 s in all, the one-second clip and tween are still under way.
    PlayFor(0.5f);
    EXPECT_EQ(Time::PacedFrameRate(), kFull);
    // Ends whichever motion was started: Bob replaces Jump, and the finger lifts. The tween has
    // 0.2 s left, and with the half second after it, 1.3 s is ample.
    animator.Play("Bob");
    Input::Get().Release({10, 10});
    PlayFor(1.3f);
    EXPECT_EQ(Time::PacedFrameRate(), kIdle);
  }
}

TEST_F(FramePaceTest, AScreenWithoutAnIdleRateKeepsTheTarget) {
  Time::SetIdleFrameRate(0);
  // Nothing moves for a whole second, yet zero as the idle rate means that there is none to drop
  // to.
  PlayFor(1);
  EXPECT_EQ(Time::PacedFrameRate(), kFull);
  // Nor does an idle rate raise a lower target.
  Time::SetIdleFrameRate(kIdle);
  Time::SetTargetFrameRate(20);
  EXPECT_EQ(Time::PacedFrameRate(), 20);
}

}  // namespace
}  // namespace velkaro
