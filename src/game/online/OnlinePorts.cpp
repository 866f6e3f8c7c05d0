/*
 * Gives the model its online services through ports, so that it can call them without knowing the
 * classes behind them. The ads, attribution and cloud adapters hold no state: each call is passed
 * on to a manager or service looked up at that moment. The other installed classes implement their
 * ports themselves.
 */
#include "game/online/OnlinePorts.h"

#include "game/model/GameRoot.h"
#include "game/online/HvTapjoyProp.h"
#include "game/online/ads/AdManager.h"
#include "game/online/analytics/HvAnalyticsProp.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvPlatformLoginProp.h"
#include "game/online/cloud/HvRemoteProp.h"
#include "platform/Services.h"
#include "platform/services/AdAdvisor.h"

namespace velkaro {
namespace {

class OnlineAds : public AdsPort {
  void ShowRewardAd(E_AdReward kind, E_ResetType period, std::function<void(bool)> onResult,
                    const std::string& placement) override {
    AdManager::Instance().ShowRewardAd(kind, period, std::move(onResult), placement);
  }

  std::string StageType_ForAttribution() const override { return AdManager::StageType_ForAttribution(); }
};

class OnlineAttribution : public AttributionPort {
  void SetUserId(const std::string& id) override { Advisor().SetUserId(id); }
  void SetSoftCurrency(const std::string& name, int64_t balance) override { Advisor().SetSoftCurrency(name, balance); }
  void SetInBackground(bool isInBackground) override { Advisor().SetInBackground(isInBackground); }

  void TrackEvent(const std::string& eventName, const HvParameters& customAttributes) override {
    EventValues custom;
    // Every attribute goes over as a custom value, in its order and with any repeated key kept.
    // The argument before them stays empty.
    for (const HvParameter& attribute : customAttributes) custom.emplace_back(attribute.key, attribute.value);
    Advisor().TrackEvent(eventName, {}, custom);
  }

  static AdAdvisor& Advisor() { return *Online().adAdvisor; }
};

class OnlineCloud : public CloudPort {
  AdventureOpenInfo GetAdventureOpenInfo() override { return FirebaseManager::Instance().GetAdventureOpenInfo(); }
  bool IsCrystalEventEnabled() override { return FirebaseManager::Instance().IsCrystalEventEnabled(); }
  bool IsTargetB(std::string_view key) override { return HvRemoteProp::IsTargetB(key); }
  // Returns while the upload is still running; its outcome is told only through `onEnd`. `Upload`
  // takes the callback by value, so that it lives in the coroutine across the wait.
  void UploadUserData(std::function<void(bool)> onEnd) override { Upload(std::move(onEnd)); }

  std::vector<std::string> GetAbTestKeys() override {
    std::vector<std::string> keys;
    // Lists each key in the map whichever group the player is in; an empty map gives an empty
    // list.
    for (const auto& [key, isTargetB] : HvRemoteProp::Instance().AbTestCheckMap) keys.push_back(key);
    return keys;
  }

  static Task<> Upload(std::function<void(bool)> onEnd) {
    const bool succeeded = co_await FirebaseManager::Instance().UploadUserData();
    if (onEnd) onEnd(succeeded);
  }
};

}  // namespace

void InstallOnlinePorts() {
  GameRoot::Install<HvAnalyticsProp>();
  GameRoot::Install<HvPlatformLoginProp>();
  GameRoot::Install<OnlineAds>();
  GameRoot::Install<OnlineAttribution>();
  GameRoot::Install<OnlineCloud>();
  // Creating it does not touch the offerwall service: its listener is registered only at
  // `InitConnect`.
  GameRoot::Install<HvTapjoyProp>();
}

}  // namespace velkaro
