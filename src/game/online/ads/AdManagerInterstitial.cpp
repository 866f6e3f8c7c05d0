/*
 * Takes an interstitial from the question whether to offer one to the gift after it.
 * CheckInterstitialAd asks the advisor, ShowInterstitialAd loads a unit and opens the break popup,
 * and the popup's action puts the ad on. From there events lead: Displayed stops the watchdog, and
 * Hidden reloads, counts the view and shows the reward. isInterstitialAdShowing covers the time
 * from the request to show, isInterstitialOnScreen only that from Displayed to Hidden.
 */
#include <algorithm>

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"
#include "game/online/AwaitAnswer.h"
#include "game/online/ads/AdLoadScheduler.h"
#include "game/online/ads/AdManager.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/AdAdvisor.h"

namespace velkaro {
namespace {

constexpr float kDecisionSeconds = 3;
constexpr std::string_view kUpperTierCountries[] = {"US", "KR", "JP", "GB", "CA", "AU", "TW", "DE", "HK", "SG", "FR"};

}  // namespace

Task<bool> AdManager::CheckInterstitialAd(std::string placement) try {
  if (GameRoot::UDS().IsSkipAds() || !Platform::Get().GetDevice().isReachable) co_return false;
  placement_ForAttribution = std::move(placement);
  // Goes before the question, so that the advisor has this placement and the run's progress when
  // it decides.
  SetInfernceAttributes_ForAttribution();

  const auto decision = co_await AwaitAnswer<AdAdvisor::Decision>(
      [](auto reply) { Online().adAdvisor->DecideInterstitial(reply); }, {}, kDecisionSeconds);
  switch (decision.verdict) {
    case AdAdvisor::Verdict::Show:
      InitMax([this] { ShowInterstitialAd(); });
      co_return true;
    case AdAdvisor::Verdict::Skip:
      Log::Info("[AdManager] Skipping interstitial ad");
      co_return false;
    case AdAdvisor::Verdict::Failed:
      Log::Error("[AdManager] Error occurred while showing interstitial : {}", decision.errorCode);
      co_return false;
  }
} catch (const std::exception& failure) {
  LogFailure("[AdManager] Failed to ask for an interstitial", failure);
  co_return false;
}

bool AdManager::IsLowerTierCountry() const {
  // A code that is not in the list, an empty one included, counts as lower tier.
  return std::ranges::count(kUpperTierCountries, Const::GetCountryCode()) == 0;
}

Task<> AdManager::ShowInterstitialAd() {
  const std::string requestInterstitialUnitID = interstitialUnits.Choose().unit;
  if (!co_await EnsureLoaded(&interstitialUnits, requestInterstitialUnitID)) co_return;
  // The unit id is captured by value, since this coroutine may be over when the popup runs the
  // action.
  PopupManager::Instance().ShowAdBreak(Bind(*this, [this, requestInterstitialUnitID] {
    isInterstitialAdShowing = true;
    Online().ads->Show(AdFormat::Interstitial, requestInterstitialUnitID);
    interstitialWatchdog = WatchInterstitial();
  }));
}

// Displayed cancels this, so an ad that did appear may run longer than the limit without the flag
// being dropped.
Task<> AdManager::WatchInterstitial() {
  co_await RealDelay(kServiceTimeLimit);
  isInterstitialAdShowing = false;
}

void AdManager::OnInterstitialEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  switch (event.kind) {
    case Loaded:
      return interstitialUnits.RecordLoad(event.info);
    case Displayed:
      isInterstitialOnScreen = true;
      return interstitialWatchdog.Cancel();
    case DisplayFailed:
      return InterstitialFailedToDisplayEvent(event);
    case LoadFailed:
      return OnInterstitialFailedEvent(event);
    case Hidden:
      return OnInterstitialDismissedEvent(event.info);
    default:
      return;
  }
}

void AdManager::OnInterstitialFailedEvent(const AdEvent& event) {
  Log::Info("[AdManager] Interstitial {} failed: {}", event.info.adUnitId, event.error.message);
  isInterstitialAdShowing = false;
  interstitialWatchdog.Cancel();
}

void AdManager::InterstitialFailedToDisplayEvent(const AdEvent& event) {
  OnInterstitialFailedEvent(event);
  // A failed load is left at that, but a unit that could not be displayed is loaded again ahead of
  // the queue.
  scheduler->ScheduleNow(event.info.adUnitId, AdFormat::Interstitial);
}

void AdManager::OnInterstitialDismissedEvent(const AdInfo& info) {
  // Lets a Hidden pass only after a Displayed, and once, so a repeated event cannot count the view
  // or show the reward twice.
  if (!std::exchange(isInterstitialOnScreen, false)) return;
  Log::Info("[AdManager] Interstitial {} of {} closed", info.adUnitId, info.network);
  ReloadAfterClose(interstitialUnits, info.adUnitId);
  isInterstitialAdShowing = false;
  GameRoot::UDS().AddAdWatchCount(E_AdType::Interstitial);
  PopupManager::Instance().ShowAdBreakReward();
}

}  // namespace velkaro
