#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace velkaro {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Layer kRowLayer = 1;
const b2Transform kIdentity{{0, 0}, b2Rot(0)};

/// Falls through the view, and comes back in at the top.
class Faller : public Component {
 public:
  int hits = 0;

 private:
  void Update() override {
    const float y = node.LocalPosition().y - 12 * Time::Delta();
    node.SetLocalY(y < -14 ? y + 28 : y);
  }
  void OnTriggerEnter(Collider&) override { ++hits; }
};

class Sleeper : public Component {
 public:
  Task<> Doze(float seconds) {
    for (;;) co_await Delay(seconds);
  }
};

Node& AddScattered(int index) {
  return Scene::Root().AddChild("Thing", {index * 37 % 150 * 0.1f - 7.5f, index * 53 % 280 * 0.1f - 14});
}

void BuildBusyScene() {
  for (int i = 0; i < 2000; ++i) {
    Node& node = AddScattered(i);
    node.Add<SpriteRenderer>(i % 2 ? "Fx/Chip" : "Fx/Spark", i % 5).style.additive = i % 2 == 0;
    node.Add<Faller>();
    if (i < 500) tween::Scale(node, 0.5f, 0.3f).Loops(kForever, LoopMode::Yoyo);
  }
  for (int i = 0; i < 300; ++i) {
    Node& node = AddScattered(i);
    node.Add<Collider>(ColliderDef{.radius = 0.2f, .listensTo = MaskOf(kRowLayer)});
    node.Add<Faller>();
  }
  for (int i = 0; i < 30; ++i) {
    Node& row = Scene::Root().AddChild("Row", {0, 14 - 1.5f * i});
    row.SetLayer(kRowLayer);
    row.Add<Collider>(ColliderDef{.size = {16, 1.5f}});
  }
  for (int i = 0; i < 500; ++i) AddScattered(i).Add<Sleeper>().Doze(0.5f + i * 0.01f);
}

/// The aim is 1 ms a frame.
void BusySceneUpdate(benchmark::State& state) {
  Engine engine;
  BuildBusyScene();
  for (auto _ : state) engine.Tick(kFrame);
}
BENCHMARK(BusySceneUpdate)->Unit(benchmark::kMillisecond);

/// The aim is one draw call. The time includes Mesa's drawing and reading the picture back.
void BusySceneDraw(benchmark::State& state) {
  Engine engine;
  BuildBusyScene();
  OffscreenWindow window;
  window.Capture();
  // A frame like the last would not be drawn again: one thing moves, as in every frame of a busy scene.
  Node& mover = *Scene::Root().Children().front();
  for (auto _ : state) {
    mover.SetLocalX(-mover.LocalPosition().x);
    window.Capture();
  }
  state.counters["draw_calls"] = window.DrawCalls();
}
BENCHMARK(BusySceneDraw)->Unit(benchmark::kMillisecond);

/// The step's search for contacts against Box2D's tree used bare on the same work: the busy scene's 300 falling
/// triggers over its 30 rows, each trigger's circle placed where its node stands, looked up among the rows and tested
/// against those it meets. Both take the triggers' transforms as already worked out. The aim is a ratio of 1.2 at most.
void OverlapPassAgainstBareTree(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Engine engine;
  std::vector<Node*> triggers;
  for (int i = 0; i < 300; ++i) {
    Node& node = AddScattered(i);
    node.Add<Collider>(ColliderDef{.radius = 0.2f, .listensTo = MaskOf(kRowLayer)});
    triggers.push_back(&node);
  }
  struct Row {
    b2PolygonShape shape;
    b2AABB bounds;
  };
  b2DynamicTree tree;
  std::vector<Row> rows(30);
  for (int i = 0; i < 30; ++i) {
    Node& node = Scene::Root().AddChild("Row", {0, 14 - 1.5f * i});
    node.SetLayer(kRowLayer);
    node.Add<Collider>(ColliderDef{.size = {16, 1.5f}});
    Row& row = rows[i];
    row.shape.SetAsBox(8, 0.75f, {0, node.Y()}, 0);
    row.shape.m_radius = 0;
    row.shape.ComputeAABB(&row.bounds, kIdentity, 0);
    tree.CreateProxy(row.bounds, &row);
  }

  PhysicsWorld& world = PhysicsWorld::Get();
  std::vector<std::pair<int, const Row*>> hits;
  int tests = 0;
  struct Visitor {
    bool QueryCallback(int proxy) {
      const Row& row = *static_cast<const Row*>(tree->GetUserData(proxy));
      ++*tests;
      if (b2TestOverlap(row.bounds, *aabb) && b2TestOverlap(circle, 0, &row.shape, 0, kIdentity, kIdentity))
        hits->emplace_back(trigger, &row);
      return true;
    }
    const b2DynamicTree* tree;
    const b2CircleShape* circle;
    const b2AABB* aabb;
    int trigger;
    int* tests;
    std::vector<std::pair<int, const Row*>>* hits;
  };

  Clock::duration inWorld{}, bare{};
  for (auto _ : state) {
    for (Node* trigger : triggers) {
      const float y = trigger->LocalPosition().y - 12 * kFrame;
      trigger->SetLocalY(y < -14 ? y + 28 : y);
      trigger->World();
    }
    const Clock::time_point start = Clock::now();
    world.Step();
    const Clock::time_point stepped = Clock::now();
    hits.clear();
    tests = 0;
    for (int i = 0; i < std::ssize(triggers); ++i) {
      const Affine& place = triggers[i]->World();
      b2CircleShape circle;
      circle.m_p = {place.origin.x, place.origin.y};
      circle.m_radius = 0.2f * std::max(place.xAxis.Length(), place.yAxis.Length());
      b2AABB aabb;
      circle.ComputeAABB(&aabb, kIdentity, 0);
      Visitor visitor{&tree, &circle, &aabb, i, &tests, &hits};
      tree.Query(&visitor, aabb);
    }
    benchmark::DoNotOptimize(hits.data());
    const Clock::time_point queried = Clock::now();
    inWorld += stepped - start;
    bare += queried - stepped;
  }
  const auto perStep = [&](Clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
  };
  state.counters["world_us"] = perStep(inWorld);
  state.counters["bare_us"] = perStep(bare);
  state.counters["ratio"] = perStep(inWorld) / perStep(bare);
  state.counters["shape_tests"] = tests;
  state.counters["contacts"] = static_cast<double>(hits.size());
}
BENCHMARK(OverlapPassAgainstBareTree);

void DamageNumberLayout(benchmark::State& state) {
  Engine engine;
  Label& label = Scene::Root().Add<Label>();
  for (int damage = 1000; auto _ : state) {
    label.SetText(std::to_string(++damage % 100000));
    benchmark::DoNotOptimize(&label.Layout());
  }
}
BENCHMARK(DamageNumberLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkaro
