#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Element.h"
#include "engine/ui/Interface.h"

namespace velkaro {
namespace {

enum class Frames { Idle, Counting, Resizing };

/// A frame's layout of a screen of five nodes a row. In every frame, unless it is `Idle`, one text counts up as a
/// counter does, or the window changes its shape.
void LayOutScreen(benchmark::State& state, Frames frames) {
  Engine engine;
  Ref<Label> counter;
  const ui::Elements rows = ui::Repeat(static_cast<int>(state.range(0)) / 5, [&](int i) {
    ui::Element count = ui::Text("12.4K", {});
    if (i == 0) count.Bind(counter);
    return ui::Row({.gap = 8}, ui::Image("UI/Icon_Star").Size(48), ui::Text("Machine Gun", {}), ui::Spacer(), count)
        .FillWidth();
  });
  ui::Canvas().Add(ui::Column({}, rows).Fill()).AddTo(Scene::Root());
  Interface::Get().LayOut();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (frames == Frames::Counting) counter->SetText(std::to_string(frame % 1000));
    // A canvas of another width as well as another height, so that every node moves and every row is measured again.
    if (frames == Frames::Resizing) Screen::SetPixelSize(frame % 2 ? Vec2{450, 1100} : Vec2{1200, 1600});
    Interface::Get().LayOut();
  }
}

/// Nothing has changed.
void LayOutIdleScreen(benchmark::State& state) { LayOutScreen(state, Frames::Idle); }
BENCHMARK(LayOutIdleScreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LayOutScreenWithACounter(benchmark::State& state) { LayOutScreen(state, Frames::Counting); }
BENCHMARK(LayOutScreenWithACounter)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LayOutResizingScreen(benchmark::State& state) { LayOutScreen(state, Frames::Resizing); }
BENCHMARK(LayOutResizingScreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkaro
