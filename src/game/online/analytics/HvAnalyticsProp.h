#pragma once

#include <array>

#include "game/online/analytics/HvAppsflyerProp.h"
#include "game/online/analytics/HvFirebaseProp.h"

namespace velkaro {

/// Gives every analytics event to both sinks. A failure in one reaches the caller, and the later sink misses the event.
class HvAnalyticsProp : public AnalyticsPort {
 public:
  void AllEvent(IngameEventType eventType, const std::string& eventName, const HvParameters& parameters) override {
    for (IAnalytics* sink : analyticsList) sink->Event(eventType, eventName, parameters);
  }

  void AppsflyerSendReadyLog() override { attribution.AppsflyerReadyLogComplete(); }

 private:
  HvFirebaseProp analytics;
  HvAppsflyerProp attribution;
  const std::array<IAnalytics*, 2> analyticsList{&analytics, &attribution};
};

}  // namespace velkaro
