#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// While the boss of the run is out of sight, a badge at the edge of the screen points at where it lurks, so that the
/// player always knows where it is.
class InGame_BossMarker final : public Component {
 public:
  /// It floats over the whole display.
  static ui::Element Describe(InGame_BossMarker& marker);

 private:
  void LateUpdate() override;

  Ref<Node> badge;
  Ref<Node> arrow;
};

}  // namespace velkaro
