/*
 * Checks how the camera and the screen map points between window, canvas, viewport and world, and
 * how the camera follows and shakes. The fixture puts a camera at (3, -50) in an engine's scene,
 * and time passes only through Run, in frames of a sixtieth of a second. Window pixels count down
 * from the top left, while the canvas has its origin in the middle.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace velkaro {
namespace {

class CameraTest : public testing::Test {
 protected:
  void Run(float seconds) {
    for (float passed = 0; passed < seconds; passed += 1 / 60.f) engine.Tick(1 / 60.f);
  }

  Engine engine;
  Camera& camera = Scene::Root().AddChild("Camera", {3, -50}).Add<Camera>();
};

TEST_F(CameraTest, TheViewportsCornerIsTheSamePointInEverySpace) {
  // Windows that are too wide or too tall get bars. At 1920 by 1080 the view is 1080 * 960 / 1280
  // = 810 pixels wide, so its right edge is at 555 + 810 = 1365. At 450 by 1500 it is 1100 high,
  // which leaves 200 above it.
  const struct {
    Vec2 window, topRightPixel, canvas;
  } shapes[] = {{{540, 960}, {540, 0}, {720, 1280}},
                {{450, 1100}, {450, 0}, {720, 1760}},
                {{1200, 1600}, {1200, 0}, {960, 1280}},
                {{1920, 1080}, {1365, 0}, {960, 1280}},
                {{450, 1500}, {450, 200}, {720, 1760}}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(testing::Message() << shape.window.x << "x" << shape.window.y);
    Screen::SetPixelSize(shape.window);
    // The view reaches 14 units above the camera, hence -50 + 14 = -36; its half width follows the
    // canvas's shape.
    const Vec2 inWorld{3 + 14 * shape.canvas.x / shape.canvas.y, -36};
    EXPECT_LT(Distance(Screen::CanvasSize(), shape.canvas), 0.01f);
    EXPECT_LT(Distance(Screen::WindowToCanvas(shape.topRightPixel), shape.canvas / 2), 0.01f);
    EXPECT_LT(Distance(Screen::CanvasToWindow(shape.canvas / 2), shape.topRightPixel), 0.01f);
    EXPECT_LT(Distance(camera.CanvasToWorld(shape.canvas / 2), inWorld), 0.01f);
    EXPECT_LT(Distance(camera.WorldToCanvas(inWorld), shape.canvas / 2), 0.01f);
    EXPECT_LT(Distance(camera.ViewportToWorld({1, 1}), inWorld), 0.01f);
    EXPECT_LT(Distance(camera.WorldToViewport(inWorld), {1, 1}), 0.01f);
  }
}

TEST_F(CameraTest, TheSafeAreaLeavesOutOnlyInsetsThatReachTheViewport) {
  Screen::SetPixelSize({1920, 1280});
  Screen::SetSafeInsets({.left = 100, .top = 60, .bottom = 20});
  // One pixel is one canvas unit here, and each side bar is 480 wide, so the left inset of 100
  // ends within its bar. The others cut in: 640 - 60 = 580 and -640 + 20 = -620.
  EXPECT_EQ(Screen::SafeArea(), (Rect{{-480, -620}, {480, 580}}));
}

TEST_F(CameraTest, FollowsSmoothlyAndStaysWhenTheTargetIsGone) {
  Node& target = Scene::Root().AddChild("Target", {9, -70});
  camera.target = target;
  camera.offset = {0, -4};
  camera.followsX = false;
  Run(0.05f);
  EXPECT_GT(camera.node.Y(), -70);
  EXPECT_LT(camera.node.Y(), -50);
  Run(2);
  target.Destroy();
  Run(1);
  // The offset makes the goal -70 - 4 = -74, and x keeps its 3 because following it is switched
  // off.
  EXPECT_LT(Distance(camera.node.Position(), {3, -74}), 0.01f);
}

TEST_F(CameraTest, AnUnscaledShakeMovesOnlyThePictureAndEndsWhileTheGameIsPaused) {
  camera.AddShakePreset("Boss", {.seconds = 0.5f, .base = TimeBase::Real});
  const Rect view = camera.View();
  Time::SetScale(0);
  camera.Shake("Boss");
  Run(0.1f);
  EXPECT_EQ(camera.View(), view);
  EXPECT_NE(camera.DrawnView().Center(), view.Center());
  // The union adds nothing, so the drawn view lies inside the resting one. As its centre has
  // moved, it must also be smaller.
  EXPECT_EQ(view.Grown(0.001f).Union(camera.DrawnView()), view.Grown(0.001f));
  Run(0.5f);
  EXPECT_EQ(camera.DrawnView(), view);
  EXPECT_THROW(camera.Shake("Unknown"), std::out_of_range);
}

}  // namespace
}  // namespace velkaro
