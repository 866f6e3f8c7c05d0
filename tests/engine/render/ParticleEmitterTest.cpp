#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace velkaro {
namespace {

TEST(ParticleEmitterTest, AnEffectSwitchesItselfOffAfterItsLastEmitterAndPlaysAgainWhenReused) {
  Engine engine;
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(0.01f);
  };
  Node& effect = Scene::Root().AddChild("Effect");
  auto& chips = effect.Add<ParticleEmitter>(ParticleDef{.burst = 8, .life = 0.1f});
  auto& smoke =
      effect.AddChild().Add<ParticleEmitter>(ParticleDef{.delay = 0.2f, .rate = 50, .duration = 0.2f, .life = 0.5f});
  chips.DeactivateWhenDone(effect);
  Rng untouched = Random::Shared();

  for (int life = 0; life < 2; ++life) {
    effect.SetActive(true);
    run(1);
    EXPECT_EQ(chips.Count(), 8);
    run(50);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_NEAR(smoke.Count(), 10, 1);
    run(45);
    EXPECT_FALSE(effect.IsActive());
  }
  EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace velkaro
