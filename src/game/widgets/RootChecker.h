#pragma once

#include "engine/scene/Component.h"

namespace velkaro {

/// Base of a component that looks at some state of the game again and again, paused or not, until it is destroyed.
/// A subclass overrides `Check`, and ends it by calling this class's for as long as it wants another.
class RootChecker : public Component {
 public:
  void SetCheckDelay(float delay) { checkDelay = delay; }

 protected:
  virtual void Check() {
    After(checkDelay, [this] { Check(); }, TimeBase::Real);
  }

  void Start() override { Check(); }

  /// Real seconds; 0 checks every frame.
  float checkDelay = 0.25f;
};

}  // namespace velkaro
