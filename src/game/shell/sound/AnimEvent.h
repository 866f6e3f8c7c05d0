#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace velkaro {

/// What the events of a clip can do to its object.
class AnimEvent final : public Component {
 public:
  /// Rapid gunfire is played softly, and pops do not pile up.
  void PlaySfx(std::string_view addrName);
  void Hide();
};

}  // namespace velkaro
