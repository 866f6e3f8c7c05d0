/*
 * Starts the ad service, keeps rewarded and interstitial units loaded, runs the banner and passes
 * ad events on. The lobby queues stale units through PrepareAds, and OnAdEvent hands an event to
 * the scheduler before the handler for its kind or format. EnsureLoaded is the step before an ad
 * is shown: it yields at once for a ready unit and otherwise puts the load at the front of the
 * queue. Awake creates the scheduler that loading and event handling use, so it must run before
 * them.
 */
#include "game/online/ads/AdManager.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/SceneGraph.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ScriptLocalization.h"
#include "game/online/ads/AdLoadScheduler.h"
#include "game/shell/SceneStackManager.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

constexpr int kPreloadMemoryMb = 4096;
constexpr TimeSpan kReloadAge = TimeSpan::FromMinutes(5);
constexpr int kLastLevelWithoutBanner = 3;

std::string UnitSetting(const std::string& name) {
  const std::string id = Platform::Get().GetSettings().Key(name);
  // A unit without a setting goes by the setting's own name, so its id is not empty.
  return id.empty() ? name : id;
}

}  // namespace

AdManager::AdManager()
    : rewardedUnits(AdFormat::Rewarded, UnitSetting("ad_unit_rewarded")),
      interstitialUnits(AdFormat::Interstitial, UnitSetting("ad_unit_interstitial")),
      adBannerUnitId(UnitSetting("ad_unit_banner")) {}

void AdManager::Awake() {
  scheduler = node.Add<AdLoadScheduler>();
  Online().ads->SetListener(Bind(*this, &AdManager::OnAdEvent));
  // Each scene that has a banner asks for it once it is ready. A banner that the last scene had asked for, or was
  // waiting to show, must not follow the player into the next one: over the lobby it would cover the tab bar.
  SceneGraph::Get().sceneLoaded.Add(*this, [this] {
    if (isBannerAdsInit) HideBannerAd();
  });
  // On such a device OnSceneLoaded is not hooked up at all, so it creates no banner either, and
  // units load only when EnsureLoaded or an ad event asks for them.
  if (Platform::Get().GetDevice().memoryMb < kPreloadMemoryMb) {
    return Log::Info("[AdManager] Too little memory to load ads ahead of need");
  }
  SceneGraph::Get().sceneLoaded.Add(*this, &AdManager::OnSceneLoaded);
}

void AdManager::InitMax(Action InitAction) {
  // The flag goes up as the start is asked for, before the service has answered, so a second call
  // cannot start it again.
  if (!std::exchange(isInit, true)) {
    StartAdService(std::move(InitAction));
  } else if (InitAction) {
    InitAction();
  }
}

Task<> AdManager::StartAdService(Action InitAction) {
  const Completion<bool> initialized;
  Online().ads->Init(Platform::Get().GetSettings().Key("ad_sdk_key"), [initialized] { initialized.Set(true); });
  // Attribution and the action wait here until the ad service has called back.
  co_await initialized.Result();
  StartAttribution();
  if (InitAction) InitAction();
}

void AdManager::OnSceneLoaded() {
  if (GameRoot::UDS().IsSkipAds()) {
    return Log::Info("[AdManager] Skip reward ad loading - User has purchased ad removal");
  }
  const std::string& scene = Scene::Name();
  if (scene == kLobbyScene) PrepareAds();
  if ((scene == kInGameScene || scene == kAdventureScene) && !isBannerAdsInit) CreateBannerAds();
}

void AdManager::PrepareAds() {
  const DateTime now = Platform::Get().GetClock().LocalNow();
  // Sorted by load time, and equal times keep the order of insertion, so main units then go before
  // the steps. With loads 20, 6 and exactly 5 minutes ago, the first two are queued in that order
  // and the third is not yet stale.
  std::multimap<DateTime, std::pair<std::string, AdFormat>> oldestFirst;
  const auto consider = [&](const AdUnits& units, const std::string& unit) {
    const DateTime loadedAt = units.LastLoadTime(unit);
    if (now - loadedAt > kReloadAge) oldestFirst.insert({loadedAt, {unit, units.format}});
  };
  for (const AdUnits* units : {&rewardedUnits, &interstitialUnits}) consider(*units, units->mainId);
  for (const AdUnits* units : {&rewardedUnits, &interstitialUnits}) {
    for (const std::string& step : units->stepIds) consider(*units, step);
  }
  for (const auto& [loadedAt, stale] : oldestFirst) scheduler->Schedule(stale.first, stale.second);
}

void AdManager::OnAdEvent(const AdEvent& event) {
  scheduler->OnAdEvent(event);
  // Asked before the format, because revenue of banners, rewarded ads and interstitials goes to
  // the same handler.
  if (event.kind == AdEvent::Kind::RevenuePaid) {
    OnAdRevenuePaidEvent(event);
  } else if (event.format == AdFormat::Rewarded) {
    OnRewardedEvent(event);
  } else if (event.format == AdFormat::Interstitial) {
    OnInterstitialEvent(event);
  } else if (event.kind == AdEvent::Kind::LoadFailed) {
    Log::Info("---------------OnBannerAdLoadFailedEvent : {}", event.error.message);
  }
}

void AdManager::ReloadAfterClose(const AdUnits& units, const std::string& unit) {
  // Queued before the unit that was just shown, so that a unit with nothing to show gets its ad
  // first, unless the shown one is waiting already.
  if (const auto other = units.FirstUnreadyBesides(unit)) scheduler->Schedule(*other, units.format);
  scheduler->Schedule(unit, units.format);
}

Task<bool> AdManager::EnsureLoaded(AdUnits* units, std::string unit) {
  if (Online().ads->IsReady(units->format, unit)) {
    units->Spend(unit);
    co_return true;
  }
  const AdLoadSchedulerResult result = co_await scheduler->ScheduleNow(unit, units->format).Result();
  if (!result.IsSuccess) {
    // The number shown is the ad service's own error code, or 408 when the load ran out of time.
    GameRoot::Screens().ShowNotice(Text::ReplaceAll(ScriptLocalization::AlertMsg::Msg_Fail_Load_Ad(), "{error}",
                                                    std::to_string(result.ErrorInfo.code)));
  }
  co_return result.IsSuccess;
}

void AdManager::CreateBannerAds() {
  Online().ads->CreateBanner(adBannerUnitId);
  isBannerAdsInit = true;
}

void AdManager::ShowBannerAd() {
  // Further calls while a request still waits for the popups are ignored, so there is one waiter
  // to cancel in HideBannerAd.
  if (!bannerRequest.IsRunning()) bannerRequest = ShowBannerWhenClear();
}

Task<> AdManager::ShowBannerWhenClear() {
  co_await Until([] { return GameRoot::Screens().IsEmpty(); });
  Online().ads->ShowBanner();
}

void AdManager::HideBannerAd() {
  // Or a request still waiting for the popups would bring the banner up over the next screen.
  bannerRequest.Cancel();
  Online().ads->HideBanner();
}

bool AdManager::IsBannerAdAvailable() const {
  UserDataSystem& player = GameRoot::UDS();
  if (player.IsSkipAds() || !Platform::Get().GetDevice().isReachable) return false;
  // Levels 1 to 3 of chapter 1 have no banner; level 4, or level 1 of chapter 2, passes this
  // check.
  if (player.GetStageWithChapter() == 1 && player.GetGameLevel(E_GameMode::Stage) <= kLastLevelWithoutBanner) {
    return false;
  }
  return !player.GetUD().IsClaimedFirstPurchaseReward;
}

std::string AdManager::GetAllAdsPrice() const {
  return "=== Rewarded Ads ===\n" + rewardedUnits.PriceReport() + "\n=== Interstitial Ads ===\n" +
         interstitialUnits.PriceReport();
}

}  // namespace velkaro
