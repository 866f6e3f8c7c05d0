#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Base of a scene's heads-up display.
class UIRoot : public Component {
 public:
  /// Called once, right after the display has been made.
  virtual void Init() = 0;
};

}  // namespace velkaro
