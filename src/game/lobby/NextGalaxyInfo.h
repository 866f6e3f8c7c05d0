#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;

/// Takes the place of the stage view once a galaxy's last planet is cleared, and moves the player on to the next.
class NextGalaxyInfo final : public Component {
 public:
  static ui::Element Describe();

  /// Pays the galaxy's reward and its unclaimed chests and starts the next galaxy, all in one save. The flight and the
  /// reward popup that follow only show it.
  Task<> OnClickNextGalaxy();

 private:
  void Start() override;

  std::vector<Ref<Image>> clearInfoPlanetList;
  Ref<IconItem> reward;
  bool isLeaving = false;
};

}  // namespace velkaro
