#pragma once

#include "game/model/ports/AdventurePort.h"

namespace velkaro {

/// Passes the requests of the layers below on to the adventure map, while there is one.
class AdventureScreen final : public AdventurePort {
 public:
  void OnClickExit() override;
  void ShowPassStarParticle(std::function<void()> onComplete) override;
};

}  // namespace velkaro
