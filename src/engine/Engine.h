#pragma once

#include <memory>

#include "engine/Current.h"

namespace velkaro {

/// Owns the engine's systems and runs them a frame at a time. It neither draws nor reads a clock: whoever calls `Tick`
/// decides how fast time passes. One exists at a time, and destroying it leaves nothing behind.
class Engine : public Current<Engine> {
 public:
  Engine();
  ~Engine();

  /// Runs one frame of `seconds` of real time:
  ///   each due fixed step: FixedUpdate, fixed tweens, bodies, contacts, tasks that wait for a step
  ///   input, Start, Update, tasks, tweens, Animate, LateUpdate, tasks that wait for the frame's end
  ///   destruction, change of scene, Start, FinalUpdate, layout
  void Tick(float seconds);

  /// Tell every live component. Pausing is only news: the caller stops ticking if it wants to.
  void SetPaused(bool paused);
  void NotifyQuit();

  struct Counts {
    int nodes;
    int tasks;
    int tweens;
  };
  Counts Count() const;

 private:
  struct Systems;
  std::unique_ptr<Systems> systems;
};

}  // namespace velkaro
