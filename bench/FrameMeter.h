#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

#include "engine/ui/ScrollView.h"
#include "playtest/Driver.h"
#include "playtest/FrameTimes.h"

namespace velkaro {

/// Times frames by the wall clock and by the thread's own, which leaves out waiting: for the disk, but also for a
/// processor that other programs are using.
class FrameMeter {
 public:
  struct Lap {
    double wall = 0;
    double cpu = 0;
  };

  /// What has happened since the last frame is not part of the next.
  void Restart() { start = Now(); }

  /// Milliseconds since the last frame or restart.
  Lap Elapsed() const {
    const Lap now = Now();
    return {now.wall - start.wall, now.cpu - start.cpu};
  }

  void EndFrame() {
    const Lap lap = Elapsed();
    wall.Add(lap.wall);
    cpu.Add(lap.cpu);
    Restart();
  }

  const FrameTimes& Wall() const { return wall; }
  const FrameTimes& Cpu() const { return cpu; }

  void Report(benchmark::State& state) const {
    for (const auto& [clock, times] : {std::pair{"wall", &wall}, {"cpu", &cpu}}) {
      state.counters[fmt::format("mean_{}", clock)] = times->Mean();
      state.counters[fmt::format("p99_{}", clock)] = times->Percentile(0.99);
      state.counters[fmt::format("max_{}", clock)] = times->Max();
    }
    state.counters["frames"] = static_cast<double>(wall.Count());
  }

 private:
  static double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }
  static Lap Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)}; }

  Lap start = Now();
  FrameTimes wall;
  FrameTimes cpu;
};

/// Drags `list` from end to end and back, by a screenful every few frames, and times each frame of the whole game.
inline void ScrollAndMeasure(benchmark::State& state, Driver& game, ScrollView& list) {
  if (list.MaxOffset() <= 0) return state.SkipWithError("the list does not scroll");
  FrameMeter meter;
  int frame = 0;
  for (auto _ : state) {
    list.SetOffset(std::abs(std::fmod(frame++ * 40.0f, 2 * list.MaxOffset()) - list.MaxOffset()));
    meter.Restart();
    game.Tick();
    meter.EndFrame();
  }
  meter.Report(state);
  state.counters["max_offset"] = list.MaxOffset();
}

}  // namespace velkaro
