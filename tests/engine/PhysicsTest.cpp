#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

constexpr Layer kRows = 1;
constexpr Layer kShots = 2;

struct Probe : Component {
  void OnTriggerEnter(Collider& other) override {
    trace += "+" + other.node.name;
    if (spentOnHit) node.SetActive(false);
  }
  void OnTriggerStay(Collider& other) override { trace += "=" + other.node.name; }
  void OnTriggerExit(Collider& other) override { trace += "-" + other.node.name; }

  std::string trace;
  bool spentOnHit = false;
};

struct PhysicsTest : EngineTest {
  PhysicsTest() {
    probe.node.SetLayer(kShots);
    probe.node.Add<Collider>(ColliderDef{.radius = 0.25f, .listensTo = MaskOf(kRows)});
  }

  static Node& AddBox(std::string name, Vec2 position, Layer layer = kRows) {
    Node& node = Spawn(std::move(name), position);
    node.SetLayer(layer);
    node.Add<Collider>(ColliderDef{.size = {10, 1}});
    return node;
  }

  std::string StepAndTrace() {
    Step();
    return std::exchange(probe.trace, "");
  }

  Probe& probe = Spawn().Add<Probe>();
};

TEST_F(PhysicsTest, ContactsEnterStayAndExitWithExitsFirst) {
  Node& a = AddBox("a", {0, -2});
  Node& b = AddBox("b", {0, -4});
  AddBox("unheard", {0, -2}, kShots);
  EXPECT_EQ(StepAndTrace(), "");
  probe.node.SetY(-2);
  EXPECT_EQ(StepAndTrace(), "+a");
  EXPECT_EQ(StepAndTrace(), "=a");

  a.SetActive(false);
  b.SetY(-2);
  EXPECT_EQ(StepAndTrace(), "-a+b");

  b.SetActive(false);
  b.SetActive(true);
  EXPECT_EQ(StepAndTrace(), "-b+b");
  b.SetLayer(kShots);
  EXPECT_EQ(StepAndTrace(), "-b");
}

TEST_F(PhysicsTest, ShotThatIsSpentByItsFirstHitGetsNoSecond) {
  AddBox("a", {});
  AddBox("b", {});
  probe.spentOnHit = true;
  EXPECT_EQ(StepAndTrace(), "+a");
  probe.node.SetActive(true);
  EXPECT_EQ(StepAndTrace(), "+a");
}

TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyStandNow) {
  Node& row = AddBox("row", {0, -5});
  row.SetScale({-0.5f, 2});
  const Collider& collider = row.Get<Collider>();
  EXPECT_EQ(collider.Bounds(), (Rect{{-2.5f, -6}, {2.5f, -4}}));
  EXPECT_NEAR(Distance(collider.ClosestPoint({1, 0}), {1, -4}), 0, 1e-3f);
  EXPECT_EQ(physics::Pick({2, -5}, MaskOf(kRows)), &collider);
  EXPECT_EQ(physics::Pick({2, -5}, MaskOf(kShots)), nullptr);

  const Rect above = Rect::Around({0, -3}, {1, 0.5f});
  EXPECT_EQ(physics::OverlapBox(above, MaskOf(kRows)).size(), 0u);
  row.SetRotation(90);
  EXPECT_EQ(physics::OverlapBox(above, MaskOf(kRows)).size(), 1u);
}

TEST_F(PhysicsTest, BodyFallsAndIsStillWhenReused) {
  Body& body = Spawn().Add<Body>(BodyDef{.gravityScale = 2});
  body.AddImpulse({3, 0});
  for (int step = 0; step < 50; ++step) Step();
  EXPECT_NEAR(body.node.X(), 3, 1e-3f);
  EXPECT_NEAR(body.node.Y(), -10, 0.1f);
  body.node.SetActive(false);
  body.node.SetActive(true);
  EXPECT_EQ(body.velocity, Vec2{});
}

}  // namespace
}  // namespace velkaro
