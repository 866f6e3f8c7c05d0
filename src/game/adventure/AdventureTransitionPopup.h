#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// The warp that covers the screen on the way into the adventure. Each one that ends counts a visit for the quests.
class AdventureTransitionPopup final : public RootPopup {
 public:
  static constexpr float kShowSeconds = 0.6f;

  void TransitionEnd();
  bool HasEnded() const { return ended; }

 private:
  void Awake() override;

  bool ended = false;
};

}  // namespace velkaro
