#pragma once

#include <functional>
#include <string>

#include "game/model/enums/Enums.h"
#include "game/model/ports/Port.h"

namespace velkaro {

/// The ad manager.
class AdsPort : public Port<AdsPort> {
 public:
  /// `onResult` learns whether the reward was earned. It is never called while offline.
  virtual void ShowRewardAd(E_AdReward, E_ResetType, std::function<void(bool)> onResult,
                            const std::string& /*placement*/) {
    if (onResult) onResult(false);
  }
  /// How spending reports label the selected game mode.
  virtual std::string StageType_ForAttribution() const { return "etc"; }
};

}  // namespace velkaro
