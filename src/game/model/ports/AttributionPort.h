#pragma once

#include <cstdint>
#include <string>

#include "game/model/ports/HvParameter.h"
#include "game/model/ports/Port.h"

namespace velkaro {

/// The service that infers a player's ad revenue from what they earn and spend.
class AttributionPort : public Port<AttributionPort> {
 public:
  virtual void SetUserId(const std::string& /*id*/) {}
  virtual void SetSoftCurrency(const std::string& /*name*/, std::int64_t /*balance*/) {}
  virtual void TrackEvent(const std::string& /*eventName*/, const HvParameters& /*customAttributes*/) {}
  virtual void SetInBackground(bool /*isInBackground*/) {}
};

}  // namespace velkaro
