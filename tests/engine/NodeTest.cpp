/*
 * Drives small trees of nodes through steps and ticks, and compares the hooks that their
 * components noted in a string with the ones expected. Recorder writes the hooks down, while
 * Thrower, Mover and Leaver each provoke one behaviour: a failure, a motion, or a change to the
 * tree from inside a hook. The later tests check numbers instead: world transforms under mirrored
 * parents, and the drawn transforms that smooth out the fixed step.
 */
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A base before the engine's, since the last hooks run as the engine goes.
struct Traces {
  std::string trace;
  std::string otherTrace;
};
struct NodeTest : Traces, EngineTest {};

struct Recorder : Component {
  explicit Recorder(std::string& trace) : trace(trace) {}

  void Awake() override { trace += "awake "; }
  void OnEnable() override { trace += "enable "; }
  void Start() override { trace += "start "; }
  void FixedUpdate() override { trace += "fixed "; }
  void Update() override { trace += "update "; }
  void LateUpdate() override { trace += "late "; }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }

  std::string& trace;
};

struct Thrower : Component {
  void Update() override { throw std::runtime_error("boom"); }
};

struct Mover : Component {
  void FixedUpdate() override { node.Translate({Time::Delta() * 10, 0}); }
};

struct Bookkeeper : Singleton<Bookkeeper> {};

struct Leaver : Component {
  explicit Leaver(Action action) : action(std::move(action)) {}
  void OnDisable() override {
    // The action is swapped for an empty one before it runs. It therefore runs once even if it
    // disables this component again, and its captured references are not touched when the engine
    // shuts down later.
    std::exchange(action, [] {})();
  }

  Action action;
};

// The singleton is asked for in the middle of the build and a child is added before the throw, so
// that FailuresAreContained can tell what goes with the half-built tree from what stays.
const Template kBroken{"Test_Broken", [](Node& root) {
                         EXPECT_TRUE(Bookkeeper::Instance().IsLive());
                         root.AddChild().Add<Thrower>();
                         throw std::runtime_error("half built");
                       }};

TEST_F(NodeTest, HooksRunInOrderThroughAPooledLife) {
  Node& parent = Spawn();
  // Awake and OnEnable wait until the whole group is built, so "built" comes before them. Start
  // waits longer, for the first step, and so follows "opener".
  BuildTogether([&] {
    parent.AddChild().Add<Recorder>(trace);
    trace += "built ";
  });
  trace += "opener ";
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "built awake enable opener start fixed update late ");

  // Going off and on again brings no second awake or start, and the step in between notes nothing.
  // At time scale 0 the fixed step is left out, but Update and LateUpdate still run.
  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  Time::SetScale(0);
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "disable enable update late ");

  // Destruction waits for the end of the step, so the node gets one more update first. The second
  // step must add nothing.
  parent.Destroy();
  Step();
  Step();
  EXPECT_EQ(trace, "update late disable destroy ");
}

TEST_F(NodeTest, ChildIsDisabledEvenWhenItsParentsHookGetsToItFirst) {
  Node& shelf = Spawn();
  shelf.SetActive(false);
  const std::function<void(Node&)> removals[] = {[](Node& child) { child.SetActive(false); },
                                                 [&](Node& child) { child.SetParent(shelf); }};
  for (const auto& remove : removals) {
    Node& parent = Spawn();
    Node& child = parent.AddChild();
    const Component& below = child.AddChild().Add<Component>();
    // Runs in the middle of the parent's own deactivation and takes the child out of its reach,
    // either switched off already or moved under an inactive node. The grandchild's component must
    // be disabled all the same.
    parent.Add<Leaver>([&] { remove(child); });
    parent.SetActive(false);
    EXPECT_FALSE(below.IsLive());
  }
}

TEST_F(NodeTest, HookMayRescueAChildAndDestroyOthers) {
  Node& popup = Spawn();
  const Ref<Recorder> rescued = popup.AddChild().Add<Recorder>(trace);
  const Ref<Recorder> other = Spawn().Add<Recorder>(otherTrace);
  popup.Add<Leaver>([&] {
    rescued->node.SetParent(Scene::Root());
    other->node.Destroy();
  });
  // The hook runs while the popup is being taken down. The child moved to the root survives, and
  // the node destroyed from within the hook is gone by the end of the same tick.
  popup.Destroy();
  Tick();
  EXPECT_FALSE(other);
  EXPECT_THAT(otherTrace, testing::EndsWith("disable destroy "));
  EXPECT_TRUE(rescued->IsLive());
}

TEST_F(NodeTest, FailuresAreContained) {
  EXPECT_THROW(Instantiate("Test_Broken"), std::runtime_error);
  Tick();
  EXPECT_THAT(Scene::Root().Children(), testing::IsEmpty());
  EXPECT_TRUE(Bookkeeper::Instance().IsLive());

  Spawn("Faulty").Add<Thrower>();
  Spawn().Add<Recorder>(trace);
  Tick();
  EXPECT_THAT(trace, HasSubstr("update"));
  // Exactly one error: a Thrower left over from the failed build would have been updated too and
  // logged its own.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Faulty: boom")));
}

TEST_F(NodeTest, WorldTransformFollowsMirroredParentsAndSurvivesReparenting) {
  Node& parent = Spawn("", {10, 0});
  Node& child = parent.AddChild("", {1, 2});
  EXPECT_EQ(child.Position(), (Vec2{11, 2}));
  parent.SetScale({-2, 2});
  child.SetLocalRotation(30);
  // Mirroring gives x = 10 - 2 * 1 = 8 and y = 2 * 2 = 4, and turns the local 30 degrees into -30
  // in the world.
  EXPECT_EQ(child.Position(), (Vec2{8, 4}));
  EXPECT_FLOAT_EQ(child.Rotation(), -30);

  child.SetParent(Spawn("", {0, 5}), Node::Keep::World);
  // The world position (8, 4) is kept, so below a parent at (0, 5) the local one becomes (8, 4 -
  // 5).
  EXPECT_EQ(child.LocalPosition(), (Vec2{8, -1}));
  EXPECT_EQ(child.Scale(), (Vec2{-2, 2}));
  EXPECT_FLOAT_EQ(child.LocalRotation(), -30);
  EXPECT_THROW(child.Parent()->SetParent(child), std::logic_error);
}

TEST_F(NodeTest, MotionOfTheFixedStepIsDrawnEvenlyAtSixtyFrames) {
  Node& node = Spawn().Add<Mover>().node;
  Tick(5);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = node.DrawnWorld().origin.x;
    Tick();
    // Frames are shorter than fixed steps, so some frames bring no step and the raw position would
    // stand still and then jump. The drawn one must advance by 10 / 60 each time.
    EXPECT_NEAR(node.DrawnWorld().origin.x - before, 10 / 60.0f, 1e-3f);
  }
  // A position set from outside is drawn at once, without blending from the old one.
  node.SetX(100);
  EXPECT_EQ(node.DrawnWorld().origin.x, 100);
}

/// Each node of a chain moves in the fixed step or stands, in every combination: what is drawn of the last is always
/// the product of the drawn transforms down the chain, however much of it is kept from one frame to the next.
TEST_F(NodeTest, DrawnTransformsFollowWhateverMovesOnTheWayToTheRoot) {
  struct Stepper : Component {
    void FixedUpdate() override {
      if (!moving) return;
      node.Translate({Time::Delta() * 10, Time::Delta() * 3});
      node.Rotate(Time::Delta() * 40);
    }
    bool moving = false;
  };
  for (int moving = 0; moving < 8; ++moving) {
    SCOPED_TRACE(moving);
    Node& top = Spawn("top", {1, 2});
    Node& middle = top.AddChild("middle", {3, -1});
    Node& bottom = middle.AddChild("bottom", {0.5f, 0.25f});
    middle.SetScale({2, -1.5f});
    const std::array chain{&top, &middle, &bottom};
    // The bits of the counter choose who moves: 5 is binary 101, so top and bottom move while
    // middle stands.
    for (int i = 0; i < 3; ++i) chain[i]->Add<Stepper>().moving = moving & (1 << i);
    for (int frame = 0; frame < 12; ++frame) {
      Tick();
      // Multiplied from the root downwards, in the same order as the nesting, because the
      // comparison below is exact and rounding depends on the order.
      Affine expected = Scene::Root().DrawnLocal();
      for (const Node* node : chain) expected = expected * node->DrawnLocal();
      ASSERT_EQ(bottom.DrawnWorld(), expected) << "frame " << frame;
      // A change between frames must reach the bottom node even when nothing in the chain moves by
      // itself.
      if (frame == 6) middle.SetLocalX(4);
    }
    top.Destroy();
    Tick();
  }
}

}  // namespace
}  // namespace velkaro
