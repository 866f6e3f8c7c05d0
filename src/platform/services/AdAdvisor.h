#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/Analytics.h"

namespace velkaro {

/// Follows what a player earns, spends and watches, and decides when an interstitial ad is worth showing.
class AdAdvisor {
 public:
  enum class Verdict { Show, Skip, Failed };

  struct Decision {
    Verdict verdict = Verdict::Skip;
    int errorCode = 0;
  };

  virtual ~AdAdvisor() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetPlayerLevel(int level) = 0;
  virtual void SetSoftCurrency(const std::string& name, int64_t balance) = 0;
  virtual void SetInBackground(bool isInBackground) = 0;
  /// No value clears the attribute.
  virtual void SetAttribute(const std::string& name, const std::optional<std::string>& value) = 0;
  virtual void TrackEvent(const std::string& name, const EventValues& standard, const EventValues& custom) = 0;

  virtual void DecideInterstitial(std::function<void(Decision)> done) = 0;
};

}  // namespace velkaro
