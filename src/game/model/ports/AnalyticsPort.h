#pragma once

#include <string>

#include "game/model/ports/HvParameter.h"
#include "game/model/ports/Port.h"

namespace velkaro {

enum class IngameEventType { None };

/// The analytics dispatcher. Game code sends its events through `Const::SendLog`, which ends here.
class AnalyticsPort : public Port<AnalyticsPort> {
 public:
  virtual void AllEvent(IngameEventType, const std::string& /*eventName*/, const HvParameters&) {}
  /// Sends the events that were held back until the attribution service was ready.
  virtual void AppsflyerSendReadyLog() {}
};

}  // namespace velkaro
