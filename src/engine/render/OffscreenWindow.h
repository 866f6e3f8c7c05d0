#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/Pixels.h"

namespace velkaro {

/// Takes pictures of the engine's scenes, at the size of `Screen`, without a display. It costs nothing until the first
/// one, and may outlive any number of engines.
class OffscreenWindow {
 public:
  OffscreenWindow();
  ~OffscreenWindow();

  /// Both throw when nothing can be drawn on this machine.
  Pixels Capture();
  void SavePng(const std::filesystem::path& file) { Capture().Save(file); }

  /// Of the last picture.
  int DrawCalls() const;
  /// Draws a picture afresh and tells its calls in order.
  std::vector<DrawCall> TraceDrawCalls();
  /// A picture like the last is read back without being drawn again.
  int64_t FramesDrawn() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace velkaro
