#pragma once

#include "game/model/ports/Port.h"

namespace velkaro {

/// Platform sign-in.
class LoginPort : public Port<LoginPort> {
 public:
  /// Called once, after the save has been loaded.
  virtual void Init() {}
  virtual bool IsSignedIn() const { return false; }
};

}  // namespace velkaro
