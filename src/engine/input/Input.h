#pragma once

#include <array>
#include <vector>

#include "engine/Current.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// The finger (or the mouse), the back key and the keys that steer. Events are queued as they come and told in the next
/// frame's input phase. Points are in window pixels: see `Screen::WindowToCanvas`.
///   Input::Get().onPress.Add(*this, &BubbleManager::OnTouch);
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

  /// As of the events told so far.
  bool IsPressed() const { return pressed; }
  Vec2 Position() const { return position; }
  bool IsHeld(Key key) const { return held[static_cast<int>(key)]; }
  /// The held keys as a direction of length 1, or zero.
  Vec2 KeyAxis() const;

  /// A listener's failure is logged, and the next event is still told.
  void Dispatch();

 private:
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back, KeyDown, KeyUp };
  struct Event {
    Kind kind;
    Vec2 point;
    float notches = 0;
    Key key = Key::Left;
  };

  void Tell(const Event& event);

  std::vector<Event> queue;
  Vec2 position;
  bool pressed = false;
  std::array<bool, 4> held{};
};

}  // namespace velkaro
