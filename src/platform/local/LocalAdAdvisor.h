#pragma once

#include "platform/local/EventFile.h"
#include "platform/services/AdAdvisor.h"

namespace velkaro {

/// Allows an interstitial once the game has been on screen for a while without one, and records what it is told.
class LocalAdAdvisor : public AdAdvisor {
 public:
  static constexpr float kSecondsBetweenAds = 480;

  explicit LocalAdAdvisor(const LocalContext& context);

  void SetUserId(const std::string& id) override { player["user_id"] = id; }
  void SetPlayerLevel(int level) override { player["level"] = level; }
  void SetSoftCurrency(const std::string& name, int64_t balance) override { player[name] = balance; }
  void SetInBackground(bool isInBackground) override;
  void SetAttribute(const std::string& name, const std::optional<std::string>& value) override;
  void TrackEvent(const std::string& name, const EventValues& standard, const EventValues& custom) override;

  void DecideInterstitial(std::function<void(Decision)> done) override;

 private:
  void StartRest();

  LocalContext context;
  EventFile file;
  Json player = Json::object();
  bool isRested = false;
};

}  // namespace velkaro
