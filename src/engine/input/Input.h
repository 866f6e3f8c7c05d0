#pragma once

#include <vector>

#include "engine/Current.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// The finger (or the mouse) and the back key. Events are queued as they come and told in the next frame's input
/// phase. Points are in window pixels: see `Screen::WindowToCanvas`.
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

  /// As of the events told so far.
  bool IsPressed() const { return pressed; }
  Vec2 Position() const { return position; }

  /// A listener's failure is logged, and the next event is still told.
  void Dispatch();

 private:
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back };
  struct Event {
    Kind kind;
    Vec2 point;
    float notches = 0;
  };

  void Tell(const Event& event);

  std::vector<Event> queue;
  Vec2 position;
  bool pressed = false;
};

}  // namespace velkaro
