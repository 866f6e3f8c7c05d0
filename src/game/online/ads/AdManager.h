#pragma once

#include <functional>
#include <string>

#include "engine/scene/Singleton.h"
#include "game/model/enums/Enums.h"
#include "game/online/ads/AdUnits.h"

namespace velkaro {

class AdLoadScheduler;

/// The one way to rewarded ads, interstitials and the banner. It keeps ads loaded, and reports what they earn.
class AdManager : public Singleton<AdManager> {
 public:
  AdManager();

  /// Starts the ad service. `InitAction` runs when that is done, or at once if it was started before.
  void InitMax(Action InitAction = {});

  /// Shows the loading indicator and an ad, or spends a skip-ad ticket, or needs neither for the no-ads item's owner.
  ///
  /// `OnSuccess(true)` comes once, after the claim has been counted for the period `rType` and saved;
  /// `OnSuccess(false)` when no ad could be displayed. It never comes when the device is offline, the ad fails to load,
  /// the player closes it early or another request takes its place. The player is told of every failure here.
  void ShowRewardAd(E_AdReward aType, E_ResetType rType, std::function<void(bool)> OnSuccess, std::string placement);
  /// Runs once, when the next rewarded ad closes, however much later that is.
  void SetOnWillHide(Action action) { onWillHide = std::move(action); }
  bool IsRewardAdShowing() const { return isRewardAdShowing; }

  /// Offers a break for an interstitial. Yields whether one is on its way, not whether it was displayed.
  Task<bool> CheckInterstitialAd(std::string placement);
  bool IsInterstitialAdShowing() const { return isInterstitialAdShowing; }
  /// Only there are interstitials offered in the middle of a run.
  bool IsLowerTierCountry() const;

  /// The banner takes the bottom `AdMediation::kBannerHeight` of the screen.
  void CreateBannerAds();
  /// As soon as no popup is open.
  void ShowBannerAd();
  void HideBannerAd();
  /// Whether this player should see banners.
  bool IsBannerAdAvailable() const;
  bool IsBannerAdsInit() const { return isBannerAdsInit; }

  /// "main", "boss", "event" or "etc", by the selected game mode. Placements add "_middle" or "_finished" to it.
  static std::string StageType_ForAttribution();
  /// The attribution service has answered, and takes events.
  bool IsInitAppsflyer() const { return isInitAppsflyer; }

  /// A report for developers of what each unit promises.
  std::string GetAllAdsPrice() const;

  AdUnits rewardedUnits;
  AdUnits interstitialUnits;

 private:
  void Awake() override;

  Task<> StartAdService(Action InitAction);
  void OnSceneLoaded();
  void PrepareAds();
  void OnAdEvent(const AdEvent& event);
  void ReloadAfterClose(const AdUnits& units, const std::string& unit);
  /// Yields whether the unit has an ad, loading one if need be. The player is told when that fails.
  Task<bool> EnsureLoaded(AdUnits* units, std::string unit);
  Task<> ShowBannerWhenClear();

  /// Also notes in the save what the unit promises.
  std::string GetCheckRewardAdUnitId();
  Task<> CheckRewardAdReady();
  /// Fails the request, unless cancelled by its ad's display.
  Task<> CheckRewardAdShown();
  void StopWaitingForAd();
  void AfterWatchRewardAd(bool rewarded, bool skip);
  void OnRewardedEvent(const AdEvent& event);
  void OnRewardedAdLoadedEvent(const AdInfo& info);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdReceivedRewardEvent() { AfterWatchRewardAd(true, false); }
  void OnRewardedAdDismissedEvent(const std::string& unit);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit);

  Task<> ShowInterstitialAd();
  /// The lobby waits for an interstitial to end, so one that never appears must be given up.
  Task<> WatchInterstitial();
  void OnInterstitialEvent(const AdEvent& event);
  void OnInterstitialFailedEvent(const AdEvent& event);
  void InterstitialFailedToDisplayEvent(const AdEvent& event);
  void OnInterstitialDismissedEvent(const AdInfo& info);

  void StartAttribution();
  void AppsFlyerOnRequestResponse(int status);
  void SetInfernceAttributes_ForAttribution();
  void SendFirstEcpm(const AdInfo& info);
  void OnAdRevenuePaidEvent(const AdEvent& event);

  const std::string adBannerUnitId;
  Ref<AdLoadScheduler> scheduler;
  std::string requestRewardUnitID;
  std::string placement_ForAttribution;

  /// The pending rewarded request.
  std::function<void(bool)> OnRewardResult;
  E_AdReward adType = E_AdReward::None;
  E_ResetType resetType = E_ResetType::Never;
  /// Its load and its watchdog, which must not outlive it.
  Task<> rewardRequest;
  Task<> rewardWatchdog;
  Action onWillHide;

  Task<> interstitialWatchdog;
  Task<> bannerRequest;
  bool isInit = false;
  bool isBannerAdsInit = false;
  bool isInitAppsflyer = false;
  bool isRewardAdShowing = false;
  bool isInterstitialAdShowing = false;
  bool isInterstitialOnScreen = false;
};

}  // namespace velkaro
