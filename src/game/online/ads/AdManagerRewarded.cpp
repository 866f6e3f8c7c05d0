#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ScriptLocalization.h"
#include "game/model/rules/SendLog.h"
#include "game/online/ads/AdLoadScheduler.h"
#include "game/online/ads/AdManager.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

namespace AlertMsg = ScriptLocalization::AlertMsg;

constexpr float kWatchdogSeconds = 20;
constexpr float kWatchdogRealSeconds = 60;

HvParameter KindParameter(E_AdReward kind) { return {"idx", Text::ToLower(EnumName(kind))}; }

void CountClaim(E_AdReward kind, E_ResetType period) {
  UserDataSystem& player = GameRoot::UDS();
  player.AddAdWatchCount(E_AdType::Reward);
  player.AddRecordCount(E_RecordCountKeys::AdWatchCount, 1);
  player.AddAdRewardRecord(kind, period);
  player.Save(true);
}

}  // namespace

void AdManager::ShowRewardAd(E_AdReward aType, E_ResetType rType, std::function<void(bool)> OnSuccess,
                             std::string placement) {
  if (!Platform::Get().GetDevice().isReachable) return GameRoot::Screens().ShowNotice(AlertMsg::Msg_Check_Internet());
  UserDataSystem& player = GameRoot::UDS();
  const int tickets = player.GetItemCount(E_ItemType::Ticket_SKip_Ads).ToInt();
  // What a ticket pays for comes back with the ticket at the next start, and skipping ads costs nothing.
  if (tickets <= 0 && !player.IsSkipAds() && player.RefuseLostReward(aType)) return;

  GameRoot::Screens().ShowLoading();
  StopWaitingForAd();
  OnRewardResult = std::move(OnSuccess);
  adType = aType;
  resetType = rType;
  placement_ForAttribution = std::move(placement);
  SetInfernceAttributes_ForAttribution();

  if (tickets > 0) {
    player.SubItem(E_ItemType::Ticket_SKip_Ads, 1);
    AfterWatchRewardAd(true, true);
    Const::SendLog("m_ads_skip", {KindParameter(aType), {"types", "0"}, {"left", std::to_string(tickets - 1)}}, true,
                   false);
  } else if (player.IsSkipAds()) {
    AfterWatchRewardAd(true, true);
  } else {
    InitMax([this] { rewardRequest = CheckRewardAdReady(); });
  }
}

std::string AdManager::GetCheckRewardAdUnitId() {
  const AdUnits::Choice choice = rewardedUnits.Choose();
  GameRoot::UDS().GetUD().HighestAdRevenue = CutRevenue(choice.revenue);
  return choice.unit;
}

Task<> AdManager::CheckRewardAdReady() {
  requestRewardUnitID = GetCheckRewardAdUnitId();
  if (!co_await EnsureLoaded(&rewardedUnits, requestRewardUnitID)) co_return;
  Online().ads->Show(AdFormat::Rewarded, requestRewardUnitID);
  rewardWatchdog = CheckRewardAdShown();
}

Task<> AdManager::CheckRewardAdShown() {
  // Game time, so that it does not run down while a run stands still. Yet the loading indicator that covers the
  // screen goes only with this, so an ad service that never answers is given up after a while of real time too.
  const double since = Time::Now();
  const double realSince = Time::RealNow();
  co_await Until(
      [=] { return Time::Now() - since >= kWatchdogSeconds || Time::RealNow() - realSince >= kWatchdogRealSeconds; });
  AfterWatchRewardAd(false, false);
}

void AdManager::StopWaitingForAd() {
  rewardRequest.Cancel();
  rewardWatchdog.Cancel();
}

void AdManager::AfterWatchRewardAd(bool rewarded, bool skip) {
  GameRoot::Screens().HideLoading();
  StopWaitingForAd();
  if (!OnRewardResult) return;

  // The request is over before its callback runs, since that may start the next one.
  const std::function<void(bool)> callback = std::exchange(OnRewardResult, nullptr);
  const E_AdReward kind = std::exchange(adType, E_AdReward::None);
  if (rewarded) {
    CountClaim(kind, resetType);
  } else {
    GameRoot::Screens().ShowNotice(AlertMsg::Msg_No_Ads());
  }
  callback(rewarded);
  if (!rewarded) return;

  // The save above holds the claim, and this one what the callback gave for it. A reward that the record keeps is on
  // the disk before the frame that shows it.
  if (UserDataSystem::IsSpentAtOnce(kind)) {
    GameRoot::UDS().Save(true);
  } else {
    GameRoot::UDS().SaveNow();
  }
  if (!skip && kind != E_AdReward::None && !GameRoot::UDS().IsSkipAds()) {
    Const::SendLog("m_ads_reward", {KindParameter(kind)}, true, false);
  }
}

void AdManager::OnRewardedEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  switch (event.kind) {
    case Loaded:
      return OnRewardedAdLoadedEvent(event.info);
    case Displayed:
      return OnRewardedAdDisplayedEvent();
    case DisplayFailed:
      return OnRewardedAdFailedToDisplayEvent(event.info.adUnitId);
    case RewardReceived:
      return OnRewardedAdReceivedRewardEvent();
    case Hidden:
      return OnRewardedAdDismissedEvent(event.info.adUnitId);
    default:
      return;
  }
}

void AdManager::OnRewardedAdLoadedEvent(const AdInfo& info) {
  SendFirstEcpm(info);
  rewardedUnits.RecordLoad(info);
  double& highest = GameRoot::UDS().GetUD().HighestAdRevenueAllTime;
  highest = std::max(highest, CutRevenue(info.revenue));
}

void AdManager::OnRewardedAdDisplayedEvent() {
  isRewardAdShowing = true;
  StopWaitingForAd();
}

void AdManager::OnRewardedAdDismissedEvent(const std::string& unit) {
  ReloadAfterClose(rewardedUnits, unit);
  isRewardAdShowing = false;
  // A request that this ad's reward has started is not this ad's to end.
  if (!rewardRequest.IsRunning() && !rewardWatchdog.IsRunning()) GameRoot::Screens().HideLoading();
  if (const Action action = std::exchange(onWillHide, nullptr)) action();
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const std::string& unit) {
  if (unit == requestRewardUnitID) {
    if (!OnRewardResult) GameRoot::Screens().ShowNotice(AlertMsg::Msg_No_Ads());
    AfterWatchRewardAd(false, false);
  }
  scheduler->ScheduleNow(unit, AdFormat::Rewarded);
}

}  // namespace velkaro
