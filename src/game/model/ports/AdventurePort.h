#pragma once

#include "game/model/ports/Port.h"

namespace velkaro {

/// The adventure map.
class AdventurePort : public Port<AdventurePort> {
 public:
  /// The player asks to leave the map.
  virtual void OnClickExit() {}
};

}  // namespace velkaro
