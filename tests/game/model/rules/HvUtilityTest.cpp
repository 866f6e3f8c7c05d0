/*
 * Checks screen geometry and random picks: whether a world point lies under a piece of interface,
 * angles, line crossings and draws without repeats.
 */
#include "game/model/rules/HvUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using namespace Halvorn::HvUtility;
using HvUtilityTest = EngineTest;

TEST_F(HvUtilityTest, AWorldPointFindsTheInterfaceDrawnOverIt) {
  Spawn("Camera", {0, -100}).Add<Camera>();
  Node& canvas = Spawn();
  canvas.Add<Canvas>();
  Node& target = canvas.AddChild("Target", {0, 320});
  target.Add<RectTransform>().SetSize({100, 100});
  target.Add<PointerTarget>();
  target.SetScale({2, 2});
  Tick();

  const auto isCovered = [](Vec2 world) {
    return IsPointerOverUIObject(Screen::CanvasToWindow(worldToUISpace(world)));
  };
  // The target is 100 high at scale 2, so it covers 220 to 420 on the canvas. Seven units above
  // the camera land on its centre, 320, and seven below on -320. Fourteen above is 640, which in
  // the target's own scale is (640 - 320) / 2 = 160.
  EXPECT_TRUE(isCovered({0, -93}));
  EXPECT_FALSE(isCovered({0, -107}));
  EXPECT_NEAR(worldToLocalUISpace(target, {0, -86}).y, 160, 0.01);
}

TEST_F(HvUtilityTest, AnglesTurnAnticlockwiseFromUpAndLinesMeetUnlessParallel) {
  EXPECT_FLOAT_EQ(GetAngle({1, 1}, {0, 1}), 90);
  EXPECT_FLOAT_EQ(GetAngle({1, 1}, {2, 2}), 315);
  EXPECT_EQ(CrossCheck2DVector({0, 0}, {1, 1}, {0, 6}, {1, 5}), (Vec2{3, 3}));
  // Both lines rise at slope 1 and never meet, which the point (10000, 10000) reports.
  EXPECT_EQ(CrossCheck2DVector({0, 0}, {1, 1}, {0, 6}, {1, 7}), (Vec2{10'000, 10'000}));
}

TEST_F(HvUtilityTest, PicksNeverRepeatAndStopWhenTheRangeRunsOut) {
  EXPECT_THAT(GetRandListExceptDuplication(3, 6, 10), testing::UnorderedElementsAre(3, 4, 5, 6));
  EXPECT_THAT(GetRandListExceptDuplication(3, 6, 2), testing::SizeIs(2));
}

}  // namespace
}  // namespace velkaro
