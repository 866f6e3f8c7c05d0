#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenWindow.h"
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

// Dots born one at a time, each in a place and a colour of its own and living for a number of frames of its own: each
// shows in its colour until its end and not after, however those that ended before it are dropped.
TEST(ParticleEmitterTest, EachParticleKeepsItsLooksUntilItsOwnEnd) {
  Engine engine;
  OffscreenWindow window;
  Scene::Root().AddChild("Camera").Add<Camera>().background = kBlack;
  Node& canvas = Scene::Root().AddChild("Canvas");
  canvas.Add<Canvas>();
  Node& node = canvas.AddChild("Dots");
  auto& dots = node.Add<ParticleEmitter>(ParticleDef{.sprites = {FindArt("Fx/Dot")}, .fadeOut = 0});
  const struct {
    float x;
    uint32_t rgb;
    int frames;
  } births[] = {{-280, 0xff0000, 30}, {-200, 0x00ff00, 5}, {-120, 0x0000ff, 12}, {-40, 0xffff00, 40},
                {40, 0xff00ff, 3},    {120, 0x00ffff, 25}, {200, 0xffffff, 8},   {280, 0xff8000, 50}};
  for (const auto& birth : births) {
    node.SetLocalPosition({birth.x, 0});
    dots.def.colors = {Color::Hex(birth.rgb)};
    // Half a frame past the last, so that the sum of the frames' lengths cannot fall either side of it.
    dots.def.life = (birth.frames + 0.5f) / 60;
    dots.Emit(1);
  }

  int frame = 0;
  for (const int look : {1, 4, 6, 10, 13, 26, 35, 45, 55}) {
    for (; frame < look; ++frame) engine.Tick(1 / 60.0f);
    const Pixels picture = window.Capture();
    int alive = 0;
    for (const auto& birth : births) {
      const Vec2 pixel = Screen::CanvasToWindow({birth.x, 0});
      const Pixels::Rgba& rgba = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      const uint32_t shown = rgba[0] << 16 | rgba[1] << 8 | rgba[2];
      alive += frame <= birth.frames;
      EXPECT_EQ(shown, frame <= birth.frames ? birth.rgb : 0) << "at " << birth.x << " after " << frame << " frames";
    }
    EXPECT_EQ(dots.Count(), alive) << "after " << frame << " frames";
  }
  EXPECT_TRUE(dots.IsDone());
}

}  // namespace
}  // namespace velkaro
