#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Current.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// The finger (or the mouse), the back key, the keys that steer and typed text. Events are queued as they come and
/// told in the next frame's input phase. Points are in window pixels: see `Screen::WindowToCanvas`.
///   Input::Get().onPress.Add(*this, &BubbleManager::OnTouch);
///
/// Text goes to one field at a time, which asks for it with `FocusText`: the window then starts the system's text
/// input, with its on-screen keyboard on a device that has one, and its composition of Korean, Japanese or Chinese.
class Input : public Current<Input> {
 public:
  /// Every listener hears every event, whatever the interface makes of it.
  Signal<Vec2> onPress;
  /// Only while pressed.
  Signal<Vec2> onDrag;
  Signal<Vec2> onRelease;
  /// The press has ended without a release, as when the application is paused.
  Signal<> onCancel;
  /// Notches count away from the player.
  Signal<Vec2, float> onWheel;
  Signal<> onBack;
  /// Finished text, typed, composed or pasted, as UTF-8.
  Signal<std::string> onText;
  /// Text still being composed, to be shown where it will go; empty when the composition ends or is abandoned.
  Signal<std::string> onCompose;
  /// The key that takes back the character before the caret.
  Signal<> onErase;

  void Press(Vec2 point) { queue.push_back({Kind::Press, point}); }
  void Move(Vec2 point) { queue.push_back({Kind::Move, point}); }
  void Release(Vec2 point) { queue.push_back({Kind::Release, point}); }
  void Cancel() { queue.push_back({Kind::Cancel}); }
  void Wheel(Vec2 point, float notches) { queue.push_back({Kind::Wheel, point, notches}); }
  void Back() { queue.push_back({Kind::Back}); }
  /// The arrows and W, A, S, D, which steer where a game lets them.
  enum class Key { Left, Right, Up, Down };
  void KeyDown(Key key) { queue.push_back({Kind::KeyDown, {}, 0, key}); }
  void KeyUp(Key key) { queue.push_back({Kind::KeyUp, {}, 0, key}); }

  void Type(std::string text) { queue.push_back({Kind::Text, {}, 0, Key::Left, std::move(text)}); }
  void Compose(std::string text) { queue.push_back({Kind::Compose, {}, 0, Key::Left, std::move(text)}); }
  void Erase() { queue.push_back({Kind::Erase}); }

  /// Gives the typed text to `field`, whose input box lies at `area` in window pixels, so that the system can keep its
  /// candidates and keyboard clear of it. `field` is only compared, never used.
  void FocusText(const void* field, Rect area);
  /// Ends the text input, if `field` has it.
  void BlurText(const void* field);
  bool HasTextFocus(const void* field) const { return field && textFocus == field; }
  /// Where the field that takes text lies, while one does.
  std::optional<Rect> TextInputArea() const { return textFocus ? std::optional(textArea) : std::nullopt; }

  /// As of the events told so far.
  bool IsPressed() const { return pressed; }
  Vec2 Position() const { return position; }
  bool IsHeld(Key key) const { return held[static_cast<int>(key)]; }
  /// The held keys as a direction of length 1, or zero.
  Vec2 KeyAxis() const;

  /// A listener's failure is logged, and the next event is still told.
  void Dispatch();

 private:
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back, KeyDown, KeyUp, Text, Compose, Erase };
  struct Event {
    Kind kind;
    Vec2 point;
    float notches = 0;
    Key key = Key::Left;
    std::string text;
  };

  void Tell(const Event& event);

  std::vector<Event> queue;
  Vec2 position;
  bool pressed = false;
  std::array<bool, 4> held{};
  const void* textFocus = nullptr;
  Rect textArea;
};

}  // namespace velkaro
