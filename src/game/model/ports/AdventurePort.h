#pragma once

#include <functional>

#include "game/model/ports/Port.h"

namespace velkaro {

/// The adventure map.
class AdventurePort : public Port<AdventurePort> {
 public:
  /// The player asks to leave the map.
  virtual void OnClickExit() {}
  /// Flies a star to the pass button.
  virtual void ShowPassStarParticle(std::function<void()> onComplete) { onComplete(); }
};

}  // namespace velkaro
