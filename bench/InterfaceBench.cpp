#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Element.h"
#include "engine/ui/Interface.h"

namespace velkaro {
namespace {

/// A frame's layout of a screen on which nothing has changed, with five nodes a row.
void LayOutIdleScreen(benchmark::State& state) {
  Engine engine;
  const ui::Elements rows = ui::Repeat(static_cast<int>(state.range(0)) / 5, [](int) {
    return ui::Row({.gap = 8}, ui::Image("UI/Icon_Star").Size(48), ui::Text("Machine Gun", {}), ui::Spacer(),
                   ui::Text("12.4K", {}))
        .FillWidth();
  });
  ui::Canvas().Add(ui::Column({}, rows).Fill()).AddTo(Scene::Root());
  for (auto _ : state) Interface::Get().LayOut();
}
BENCHMARK(LayOutIdleScreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkaro
