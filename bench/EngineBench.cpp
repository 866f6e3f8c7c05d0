#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace velkaro {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Layer kRowLayer = 1;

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
