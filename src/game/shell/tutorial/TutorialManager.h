#pragma once

#include "engine/scene/Singleton.h"

namespace velkaro {

class TutorialHelper;

/// Darkens the screen around one element, points at it, and waits until the player taps it. The callers decide when a
/// tutorial is due and remember that it was shown.
class TutorialManager final : public Singleton<TutorialManager> {
 public:
  /// `idx` numbers the step for analytics. `withPause` stops game time until the tap. `onComplete` runs after the
  /// target's own listeners. A failure is logged and leaves the game running.
  Task<> ShowTutorial(Ref<Node> target, int idx, bool withPause, int delayFrame, Action onComplete = {});

  /// The element that the player is being asked to tap, if any.
  Node* GetTarget() const;
  /// Whether a popup lies over the target, so that the popup must be answered before the target can take its tap.
  static bool IsBehindPopup(const Node& target);

 private:
  Ref<TutorialHelper> overlay;
};

}  // namespace velkaro
