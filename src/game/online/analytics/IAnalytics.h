#pragma once

#include <string>

#include "game/model/ports/AnalyticsPort.h"

namespace velkaro {

/// One destination of the analytics events.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Event(IngameEventType eventType, const std::string& eventName, const HvParameters& parameters) = 0;
};

}  // namespace velkaro
