#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"

namespace velkaro {

/// Takes the presses that land on its node's rectangle, unless something drawn later does. As it stands it is a
/// blocker, which keeps them from whatever lies behind.
class PointerTarget : public Component {
 public:
  /// When set, points of the canvas for which it holds are let through.
  std::function<bool(Vec2)> isHole;

  /// `point` is in canvas space.
  bool Contains(Vec2 point) const;

 protected:
  /// What it answers to, in the node's own space.
  virtual Rect Area() const;

 private:
  friend class Interface;

  virtual void OnPress() {}
  /// The finger has slid off, or a scroll view has taken the press over.
  virtual void OnExit() {}
  /// Ends every press. A tap is one that is lifted where it began.
  virtual void OnRelease(bool /*isTap*/) {}
};

}  // namespace velkaro
