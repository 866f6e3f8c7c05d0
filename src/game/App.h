#pragma once

#include "engine/Engine.h"

namespace velkaro {

/// The whole game, from the splash on, on the current platform. Whoever owns it supplies the frames and the input:
/// the window's loop in real time, or playtest as fast as it can.
class App {
 public:
  App();

  /// While paused, only the platform's services move.
  void Tick(float seconds);

  void SetPaused(bool pause);
  bool IsPaused() const { return paused; }

  /// The orderly end, which saves. Destroying the game without it is what a crash would leave.
  void Quit() { engine.NotifyQuit(); }

 private:
  Engine engine;
  bool paused = false;
};

}  // namespace velkaro
