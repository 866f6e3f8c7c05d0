#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"

namespace velkaro {

struct WindowEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    KeyDown,
    KeyUp,
    Text,
    Compose,
    Erase,
    Minimize,
    Restore,
    Resize,
    Quit
  };

  Kind kind;
  /// In window pixels (see `Screen`), for the pointer and the wheel. The left button and the first finger are the
  /// pointer.
  Vec2 position;
  /// Notches, positive away from the player.
  float wheel = 0;
  /// For `KeyDown` and `KeyUp`.
  Input::Key key = Input::Key::Left;
  /// UTF-8: what was typed or pasted, or what is being composed.
  std::string text;
};

/// The game's window on the desktop. It needs an engine only while it polls or draws.
class Window {
 public:
  struct Options {
    std::string title;
    /// In the desktop's points. By default it is 9:16 and as tall as fits well.
    std::optional<Vec2> size;
    Sprite icon;
  };

  /// Throws, with one line fit for the player, when there is no display.
  explicit Window(const Options& options);
  ~Window();

  Vec2 PixelSize() const;
  /// Also keeps `Screen` at the window's size, and the system's text input on while a field of `Input` wants text.
  /// SIGINT and SIGTERM arrive as `Quit`.
  std::vector<WindowEvent> PollEvents();
  bool IsHidden() const;
  void Minimize();

  /// Draws the engine's scenes, unless the window is hidden or they would come out as the frame that it shows.
  void Draw();
  int DrawCalls() const;
  /// Draws a quarter of the pixels and stretches them, for slow machines.
  void SetHalfResolution(bool half);

  /// Tells the player of a failure in a box of the desktop's, and waits until it is dismissed. For one who started the
  /// game from a menu and has no terminal to read. Does nothing where there is no display.
  static void ShowError(const std::string& title, const std::string& text);

  /// Sleeps until the next frame is due, which is seldom while hidden. Returns the seconds since the last return.
  float WaitForNextFrame(int framesPerSecond);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace velkaro
