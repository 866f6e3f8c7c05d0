#pragma once

#include "engine/scene/Component.h"

namespace velkaro {

/// Receives the end event of a fade on an object that has nothing to do about it.
class TempAnimCallbacks : public Component {
 public:
  void FadeOutDone() {}
};

}  // namespace velkaro
