#pragma once

#include "engine/tween/Tween.h"

namespace velkaro {

/// Moves the jump and down buttons, which share one place on the display, for an attack that may be dodged either way.
class ButtonPair {
 public:
  enum class JumpSide { Left, Right };

  /// Shows both, and slides them apart.
  void Split(JumpSide side, float seconds);
  /// Slides them back. The caller hides what should go.
  void Join(float seconds);

  static void SetEnableClick(bool enable);

 private:
  void Slide(float jumpX, float seconds);

  Tween slide;
};

}  // namespace velkaro
