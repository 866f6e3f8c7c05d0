#pragma once

#include <string>
#include <vector>

#include "game/online/analytics/IAnalytics.h"
#include "platform/services/Attribution.h"

namespace velkaro {

/// Hands events to the attribution service, holding them back until that has answered its first request.
class HvAppsflyerProp : public IAnalytics {
 public:
  /// Throws when two parameters share a name.
  void Event(IngameEventType eventType, const std::string& eventName, const HvParameters& parameters) override;
  /// Sends what was held back, in order.
  void AppsflyerReadyLogComplete();

 private:
  struct AppsFlyerLogReady {
    std::string eventName;
    Attribution::Texts parameters;
  };

  std::vector<AppsFlyerLogReady> list_LogReady;
};

}  // namespace velkaro
