#pragma once

#include "game/online/analytics/IAnalytics.h"
#include "platform/services/Analytics.h"

namespace velkaro {

/// A number of -1 or less means "not set", and becomes the empty text.
EventValue ConvertToFirebaseParameter(const HvParameter& parameter);

/// Hands each event to the analytics service at once.
class HvFirebaseProp : public IAnalytics {
 public:
  void Event(IngameEventType eventType, const std::string& eventName, const HvParameters& parameters) override;
};

}  // namespace velkaro
