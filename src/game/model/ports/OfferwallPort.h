#pragma once

#include <functional>

#include "game/model/ports/Port.h"

namespace velkaro {

/// The offerwall, whose offers pay in crystals.
class OfferwallPort : public Port<OfferwallPort> {
 public:
  virtual void InitConnect() {}
  virtual bool IsConnected() const { return false; }
  /// `onAnswered` runs when the request has ended, however it ended.
  virtual void ShowOfferwall(int /*fromType*/, std::function<void()> onAnswered) {
    if (onAnswered) onAnswered();
  }
  /// Collects whatever the player has earned at the service.
  virtual void UpdateReward() {}
};

}  // namespace velkaro
