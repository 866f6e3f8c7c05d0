/*
 * Drops balls of radius 20 onto a static floor and compares the heights at which they settle with
 * sums of radii. The fixture builds the world, then the floor inside it; each test adds balls and
 * lets time run. Heights are read relative to the world's node, so its place at (300, 500) does
 * not enter the numbers.
 */
#include "engine/physics/SolidWorld.h"

#include "support/EngineTest.h"

namespace velkaro {
namespace {

/// A floor whose top is at y = 0, in a world that is not at the origin.
class SolidWorldTest : public EngineTest {
 protected:
  SolidBody& AddBall(float y, int lane = SolidBody::kEveryLane) {
    Node& ball = root.AddChild("Ball", {0, y});
    // The node is inactive while the body is added, so the lane is already set when the body
    // wakes.
    ball.SetActive(false);
    auto& body = ball.Add<SolidBody>(SolidDef{.radius = 20});
    body.lane = lane;
    ball.SetActive(true);
    return body;
  }
  static float HeightOf(const SolidBody& body) { return body.node.LocalPosition().y; }

  Node& root = Spawn("World", {300, 500}).Add<SolidWorld>(Vec2{0, -2000}).node;
  SolidBody& floor =
      root.AddChild("Floor").Add<SolidBody>(SolidDef{.size = {400, 100}, .offset = {0, -50}, .isStatic = true});
};

TEST_F(SolidWorldTest, BodiesStackWithinTheirLaneAndFollowAMovedFloor) {
  const SolidBody& lower = AddBall(50, 0);
  const SolidBody& upper = AddBall(120, 0);
  const SolidBody& behind = AddBall(200, 1);
  RunFor(3);
  EXPECT_NEAR(HeightOf(lower), 20, 2);
  EXPECT_NEAR(HeightOf(upper), 60, 2);
  // In lane 1 this ball falls past the two in lane 0, yet the floor holds it as well.
  EXPECT_NEAR(HeightOf(behind), 20, 2);

  floor.node.SetLocalY(-100);
  RunFor(2);
  // The floor's top is now at -100, and the upper ball's centre is 20 + 40 above it.
  EXPECT_NEAR(HeightOf(upper), -40, 2);
}

TEST_F(SolidWorldTest, AStaticBodyHoldsADisabledOneIsPassedAndBothStartAfresh) {
  SolidBody& held = AddBall(100);
  const SolidBody& falling = AddBall(200);
  held.SetStatic(true);
  RunFor(1);
  EXPECT_NEAR(HeightOf(falling), 140, 2);

  held.SetEnabled(false);
  RunFor(1);
  EXPECT_EQ(HeightOf(held), 100);
  EXPECT_NEAR(HeightOf(falling), 20, 2);

  held.SetEnabled(true);
  RunFor(1);
  // Enabled again, the body is no longer static: it drops from 100 onto the ball at 20 and rests
  // 40 higher.
  EXPECT_NEAR(HeightOf(held), 60, 2);
}

TEST_F(SolidWorldTest, AListenerMayRemoveTheBodyThatItHearsOf) {
  SolidBody& ball = AddBall(50);
  std::vector<std::string> heard;
  ball.onContactBegin.Add([&](SolidBody& other) {
    heard.push_back("begin " + other.node.name);
    other.node.SetActive(false);
  });
  ball.onContactEnd.Add([&](SolidBody& other) { heard.push_back("end " + other.node.name); });
  RunFor(1);
  EXPECT_THAT(heard, testing::ElementsAre("begin Floor", "end Floor"));
  // The floor reaches down to -100, so the ball has fallen right through where it was.
  EXPECT_LT(HeightOf(ball), -100);
}

}  // namespace
}  // namespace velkaro
