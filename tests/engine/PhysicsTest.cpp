/*
 * Checks which contacts colliders report after a step, what the direct queries find, and how a
 * body falls. The fixture's probe is a small circle that writes its contacts to a string, and
 * StepAndTrace takes that string after each step. The largest test makes random changes to a crowd
 * of colliders and compares the engine's reports with a plain model, which must be evaluated once
 * before every step because it remembers the contacts of the previous one.
 */
#include "base/Random.h"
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
    // Switches the listener off from inside its own callback, while other contacts of the same
    // step may still be waiting to be reported.
    if (spentOnHit) node.SetActive(false);
  }
  void OnTriggerStay(Collider& other) override { trace += "=" + other.node.name; }
  void OnTriggerExit(Collider& other) override { trace += "-" + other.node.name; }

  std::string trace;
  bool spentOnHit = false;
};

struct PhysicsTest : EngineTest {
  // The probe member is initialised before this body runs, so its node already exists here.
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
    // Emptying the trace here lets each expectation list the contacts of a single step.
    return std::exchange(probe.trace, "");
  }

  Probe& probe = Spawn().Add<Probe>();
};

TEST_F(PhysicsTest, ContactsEnterStayAndExitWithExitsFirst) {
  Node& a = AddBox("a", {0, -2});
  Node& b = AddBox("b", {0, -4});
  // It lies exactly on "a", but on a layer outside the probe's mask, so it must not appear in any
  // trace.
  AddBox("unheard", {0, -2}, kShots);
  EXPECT_EQ(StepAndTrace(), "");
  // Box "a" reaches from -2.5 to -1.5 and "b" from -4.5 to -3.5, so a circle of radius 0.25 at y =
  // -2 touches only "a".
  probe.node.SetY(-2);
  EXPECT_EQ(StepAndTrace(), "+a");
  EXPECT_EQ(StepAndTrace(), "=a");

  a.SetActive(false);
  b.SetY(-2);
  EXPECT_EQ(StepAndTrace(), "-a+b");

  // Off and on between two steps makes a new contact of the old one: an exit and an entry, not a
  // stay.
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
  // Both boxes cover the probe. The first contact switches it off, so "b" goes unreported, and
  // after it is switched on again the contact with "a" counts as new, with no exit or stay left
  // from before.
  EXPECT_EQ(StepAndTrace(), "+a");
  probe.node.SetActive(true);
  EXPECT_EQ(StepAndTrace(), "+a");
}

/// Writes every contact that its node hears of as "listener>other" and a mark: + entering, = staying, - leaving.
struct Recorder : Component {
  explicit Recorder(std::string& trace) : trace(trace) {}
  void OnTriggerEnter(Collider& other) override { Note(other, '+'); }
  void OnTriggerStay(Collider& other) override { Note(other, '='); }
  void OnTriggerExit(Collider& other) override { Note(other, '-'); }
  void Note(const Collider& other, char mark) { trace += node.name + ">" + other.node.name + mark + " "; }
  std::string& trace;
};

/// A crowd of boxes and circles, some carried by moving and growing parents, whose sizes, layers and lives change
/// between the steps. Each step's contacts must be those that a plain test of every pair finds: all that end, then all
/// that begin or go on, by listener and then by other in the order in which they became live.
TEST_F(PhysicsTest, ContactsAreEveryOverlappingPairInTheOrderInWhichTheyBecameLive) {
  constexpr std::array kLayers{kRows, kShots, Layer{3}};
  // One stretch of a collider being live. The serial tells two stretches of the same collider
  // apart, which the reference alone cannot do.
  struct Spell {
    Ref<Collider> collider;
    int serial;
  };
  // The fixture's own probe would otherwise take part in contacts that the model does not know of.
  probe.node.SetActive(false);
  // A fixed seed makes each run repeat the same changes, so a failure at a given step can be
  // reproduced.
  Rng rng(11);
  std::string trace;
  // Stays in the order of going live, since new spells are appended and erasing keeps the order of
  // the rest. The expected text relies on this.
  std::vector<Spell> live;
  // What each listener touched in the step before, by the listener's address.
  std::map<const Collider*, std::vector<Spell>> heard;
  int serials = 0;
  std::vector<Node*> carriers;
  std::vector<Ref<Collider>> all;

  const auto goLive = [&](Collider& collider) { live.push_back({collider, ++serials}); };
  const auto add = [&] {
    // The upper bound of an integer range is excluded, as the array indices show. Two in three
    // thus go to the root and one in three to a carrier, whose moves and scaling then carry over
    // to the child.
    Node& parent = carriers.empty() || rng.Range(0, 3) ? Scene::Root() : *carriers[rng.Range(0, 3)];
    Node& node = parent.AddChild(fmt::format("c{}", all.size()), {rng.Range(-6.0f, 6.0f), rng.Range(-6.0f, 6.0f)});
    node.SetLayer(kLayers[rng.Range(0, 3)]);
    node.Add<Recorder>(trace);
    // Radius 0 makes a box. A circle gets a size as well, which the model ignores.
    const bool isCircle = rng.Range(0, 2);
    Collider& collider =
        node.Add<Collider>(ColliderDef{.size = {rng.Range(0.2f, 4.0f), rng.Range(0.2f, 2.0f)},
                                       .radius = isCircle ? rng.Range(0.2f, 1.5f) : 0,
                                       .offset = {rng.Range(-0.5f, 0.5f), 0},
                                       .listensTo = static_cast<LayerMask>(rng.Range(0, 16)) & 0b1110});
    all.emplace_back(collider);
    goLive(collider);
  };
  for (int i = 0; i < 3; ++i) carriers.push_back(&Spawn("carrier", {rng.Range(-3.0f, 3.0f), 0}));
  for (int i = 0; i < 40; ++i) add();

  const auto overlap = [](const Collider& a, const Collider& b) {
    struct Placed {
      Vec2 center, half;
      float radius;
    };
    // Sizes grow with the lengths of the world axes and a circle with the longer one. Nothing in
    // this test rotates, so boxes stay parallel to the axes.
    const auto place = [](const Collider& collider) {
      const Affine& world = collider.node.World();
      const Vec2 scale{world.xAxis.Length(), world.yAxis.Length()};
      return Placed{world.Point(collider.offset), collider.size * scale / 2,
                    collider.radius * std::max(scale.x, scale.y)};
    };
    const Placed p = place(a), q = place(b);
    const Vec2 apart{std::abs(p.center.x - q.center.x), std::abs(p.center.y - q.center.y)};
    // Comparisons are strict throughout, so shapes that merely touch do not overlap.
    if (p.radius > 0 && q.radius > 0) return apart.Length() < p.radius + q.radius;
    if (p.radius == 0 && q.radius == 0) return apart.x < p.half.x + q.half.x && apart.y < p.half.y + q.half.y;
    const Placed& box = p.radius > 0 ? q : p;
    const float radius = std::max(p.radius, q.radius);
    // How far the circle's centre lies outside the box on each axis, and 0 where it is within.
    // With half width 1 and the centre 1.4 away the gap is 0.4, which a radius of 0.5 reaches.
    const Vec2 outside{std::max(apart.x - box.half.x, 0.0f), std::max(apart.y - box.half.y, 0.0f)};
    return outside.Length() < radius;
  };
  const auto expected = [&] {
    // Kept apart so that the exits of all listeners precede every entry and stay.
    std::string exits, touches;
    for (const Spell& listener : live) {
      const Collider& collider = *listener.collider;
      std::vector<Spell> now;
      for (const Spell& other : live) {
        if (&other != &listener && (collider.listensTo & MaskOf(other.collider->node.GetLayer())) &&
            overlap(collider, *other.collider)) {
          now.push_back(other);
        }
      }
      const auto has = [](const std::vector<Spell>& spells, const Spell& spell) {
        return std::ranges::any_of(spells, [&](const Spell& each) { return each.serial == spell.serial; });
      };
      const std::string name = collider.node.name + ">";
      for (const Spell& was : heard[&collider]) {
        // A collider that was switched off and on has a new serial, so its old spell ends here and
        // its new one enters below. For one that has been destroyed the reference is empty, and no
        // exit is expected.
        if (!has(now, was) && was.collider) exits += name + was.collider->node.name + "- ";
      }
      for (const Spell& is : now) touches += name + is.collider->node.name + (has(heard[&collider], is) ? "= " : "+ ");
      heard[&collider] = now;
    }
    return exits + touches;
  };

  for (int step = 0; step < 150; ++step) {
    for (int change = 0; change < 6; ++change) {
      Collider* collider = all[rng.Range(0, static_cast<int>(all.size()))].Get();
      Node* carrier = carriers[rng.Range(0, 3)];
      // Gives 0 to 8, so the default case, a plain move, comes up for both 7 and 8.
      switch (rng.Range(0, 9)) {
        case 0:
          carrier->SetLocalPosition({rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f)});
          break;
        case 1:
          carrier->SetScale({rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f)});
          break;
        case 2:
          // A circle stays a circle and a box keeps radius 0. The fields are written directly, so
          // the next step has to notice the change without being told.
          if (collider) collider->radius = collider->radius > 0 ? rng.Range(0.2f, 1.5f) : 0;
          if (collider) collider->size.x = rng.Range(0.2f, 4.0f);
          break;
        case 3:
          if (collider) collider->node.SetLayer(kLayers[rng.Range(0, 3)]);
          break;
        case 4:
          if (collider && collider->node.IsActive()) {
            collider->node.SetActive(false);
            // A listener that goes off is forgotten together with its contacts: it hears no exits,
            // and on its return everything it touches enters anew.
            std::erase_if(live, [&](const Spell& spell) { return spell.collider == collider; });
            heard.erase(collider);
          } else if (collider) {
            collider->node.SetActive(true);
            goLive(*collider);
          }
          break;
        case 5:
          // Destruction is carried out at the end of the step, so the collider stays in the model
          // and still counts in the step to come.
          if (collider && collider->node.IsActive() && !collider->node.IsDestroying()) collider->node.Destroy();
          break;
        case 6:
          add();
          break;
        default:
          if (collider) collider->node.Translate({rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)});
      }
    }
    // Worked out before the step, while colliders about to be destroyed still exist.
    const std::string wanted = expected();
    Step();
    ASSERT_EQ(std::exchange(trace, ""), wanted) << "at step " << step;
    // Those destroyed at the end of the frame are gone from the next step on.
    std::erase_if(live, [](const Spell& spell) { return !spell.collider; });
    // The keys are bare addresses. Without this, a new collider placed at the address of a
    // destroyed one would inherit its contacts.
    std::erase_if(heard, [&](const auto& pair) {
      return std::ranges::none_of(live, [&](const Spell& spell) { return spell.collider == pair.first; });
    });
  }
}

TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyStandNow) {
  Node& row = AddBox("row", {0, -5});
  row.SetScale({-0.5f, 2});
  const Collider& collider = row.Get<Collider>();
  // The box of 10 by 1 becomes 5 by 2 around (0, -5); the negative scale must not swap the edges.
  EXPECT_EQ(collider.Bounds(), (Rect{{-2.5f, -6}, {2.5f, -4}}));
  EXPECT_NEAR(Distance(collider.ClosestPoint({1, 0}), {1, -4}), 0, 1e-3f);
  EXPECT_EQ(physics::Pick({2, -5}, MaskOf(kRows)), &collider);
  EXPECT_EQ(physics::Pick({2, -5}, MaskOf(kShots)), nullptr);

  const Rect above = Rect::Around({0, -3}, {1, 0.5f});
  EXPECT_EQ(physics::OverlapBox(above, MaskOf(kRows)).size(), 0u);
  // Turned upright, the box reaches from -7.5 to -2.5 and so into the queried area. No step runs
  // in between, so the query itself has to see the new rotation.
  row.SetRotation(90);
  EXPECT_EQ(physics::OverlapBox(above, MaskOf(kRows)).size(), 1u);
}

TEST_F(PhysicsTest, BodyFallsAndIsStillWhenReused) {
  Body& body = Spawn().Add<Body>(BodyDef{.gravityScale = 2});
  body.AddImpulse({3, 0});
  for (int step = 0; step < 50; ++step) Step();
  // The impulse carries the body 3 units in 50 steps of 0.02 s, and in that second it falls about
  // 10 at twice the normal gravity.
  EXPECT_NEAR(body.node.X(), 3, 1e-3f);
  EXPECT_NEAR(body.node.Y(), -10, 0.1f);
  body.node.SetActive(false);
  body.node.SetActive(true);
  // A reused body must not keep the speed of its previous life.
  EXPECT_EQ(body.velocity, Vec2{});
}

}  // namespace
}  // namespace velkaro
