#pragma once

#include <string>

#include "engine/assets/Sprite.h"

namespace velkaro {

struct ToastInfo {
  std::string addrKey;
  /// Empty keeps the template's own.
  Sprite icon;
  std::string text;
};

}  // namespace velkaro
