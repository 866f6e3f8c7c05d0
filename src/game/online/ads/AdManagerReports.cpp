/*
 * Tells the game's log, the attribution service and the ad advisor what ads earn and where they
 * were shown. StartAttribution runs once the ad service is up.
 * SetInfernceAttributes_ForAttribution needs placement_ForAttribution to be set first, and
 * OnAdRevenuePaidEvent later reports rewarded ads and interstitials under that same placement. The
 * reports of revenue to the two services run in separate Attempt calls, so a failure in one does
 * not keep the other from being made.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Const.h"
#include "game/model/rules/SendLog.h"
#include "game/online/ads/AdManager.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/AdAdvisor.h"
#include "platform/services/Attribution.h"

namespace velkaro {
namespace {

constexpr const char* kCurrency = "USD";
constexpr float kSufficientProgress = 0.3f;

/// Nothing outside a run of the stage or the boss dungeon.
std::optional<std::string> StageProgressAttribute() {
  const E_GameMode mode = GameRoot::Instance().currGameMode;
  const StageData* stage = GameRoot::Run().GetStageData();
  if (!Const::IsInGameScene() || !stage || (mode != E_GameMode::Stage && mode != E_GameMode::Dungeon_A)) {
    return std::nullopt;
  }
  const auto goal = static_cast<float>(GetGoal(*stage));
  // The goal cancels out, which leaves how far the board has gone below zero, measured against 30%
  // of the goal. With a goal of 100, a board at -40 gives 40 / 30, about 1.33, and so "1"; at -20
  // it gives about 0.67 and "0".
  return (goal - (GameRoot::Run().GetBoardY() + goal)) / (goal * kSufficientProgress) >= 1 ? "1" : "0";
}

std::string FormatLabel(const std::string& format) {
  // Brings the different spellings of a format to one label: "INTER" becomes "interstitial" and
  // "REWARDED" becomes "reward", while others are only put in lower case, as "BANNER" to "banner".
  if (format == "inter" || format == "INTER") return "interstitial";
  if (format == "REWARD" || format == "REWARDED" || format == "rewarded") return "reward";
  return Text::ToLower(format);
}

void ReportToAttribution(const AdInfo& ad) {
  const std::string country = Online().ads->CountryCode();
  const std::string mediation = Online().ads->PlatformName();
  const Attribution::Texts details{
      {"country", country},        {"ad_unit", ad.adUnitId},     {"ad_type", ad.format},
      {"placement", ad.placement}, {"ad_platform", mediation},   {"ad_source", ad.network},
      {"currency", kCurrency},     {"ad_country_code", country}, {"af_currency", kCurrency},
  };
  // Takes the revenue as the ad service gave it, while the advisor and the game's log get it
  // through CutRevenue.
  Online().attribution->LogAdRevenue({ad.network, mediation, kCurrency, ad.revenue}, details);
}

void ReportToAdvisor(const AdInfo& ad, const std::string& placement) {
  const EventValues custom{
      {"stage_type", AdManager::StageType_ForAttribution()},
      {"stage_number", Const::GetStagePoint()},
      {"adType", FormatLabel(ad.format)},
      {"ad_source", ad.network},
      {"ad_placement", placement},
  };
  Online().adAdvisor->TrackEvent("airbridge.adImpression", {{"value", CutRevenue(ad.revenue)}, {"currency", kCurrency}},
                                 custom);
}

}  // namespace

std::string AdManager::StageType_ForAttribution() {
  switch (GameRoot::Instance().currGameMode) {
    case E_GameMode::Stage:
      return "main";
    case E_GameMode::Dungeon_A:
      return "boss";
    case E_GameMode::Event_A:
    case E_GameMode::Event_B:
      return "event";
    default:
      return "etc";
  }
}

void AdManager::StartAttribution() {
  const Settings& settings = Platform::Get().GetSettings();
  Online().attribution->Start(settings.Key("attribution_developer_key"), settings.Key("attribution_app_id"),
                              Bind(*this, &AdManager::AppsFlyerOnRequestResponse));
  Online().attribution->SetCustomerUserId(std::to_string(GameRoot::UDS().GetUD().UUID));
}

void AdManager::AppsFlyerOnRequestResponse(int status) {
  Log::Info("[AdManager] The attribution service answered with status {}", status);
  // Any status counts as an answer; the value is logged but does not decide whether events may be
  // sent.
  isInitAppsflyer = true;
  GameRoot::TAP().AppsflyerSendReadyLog();
}

void AdManager::SetInfernceAttributes_ForAttribution() {
  Attempt("Failed to set the ad attributes", [&] {
    Online().adAdvisor->SetAttribute("ad_placement", placement_ForAttribution);
    // Empty outside a run of the stage or the boss dungeon, and then passed on as such instead of
    // as "0".
    Online().adAdvisor->SetAttribute("is_stage_progressed_sufficient", StageProgressAttribute());
  });
}

void AdManager::SendFirstEcpm(const AdInfo& info) {
  if (GameRoot::UDS().GetUD().IsFirstEcpmEventSent) return;
  Attempt("[AdManager] Failed to send first_ecpm event", [&] {
    Const::SendLog("first_ecpm", {{"ecpm", info.revenue}}, false, false);
    // Set only after the event was sent. If sending throws, the flag stays down and the next
    // rewarded ad to load tries again.
    GameRoot::UDS().GetUD().IsFirstEcpmEventSent = true;
    GameRoot::UDS().Save(true);
  });
}

void AdManager::OnAdRevenuePaidEvent(const AdEvent& event) {
  const AdInfo& ad = event.info;
  const bool isBanner = event.format == AdFormat::Banner;
  HvParameters parameters{
      {"ad_source", ad.network}, {"ad_format", ad.format}, {"value", CutRevenue(ad.revenue)}, {"currency", kCurrency}};
  if (!isBanner) {
    // Banners have no AdUnits, so they are kept out of this and their log entry carries no
    // "default" value.
    AdUnits& units = event.format == AdFormat::Rewarded ? rewardedUnits : interstitialUnits;
    parameters.emplace_back("default", units.TakeDefaultRevenue(ad));
  }
  Const::SendLog("ad_impression", std::move(parameters), true, true);

  Attempt("Failed to report ad revenue", [&] { ReportToAttribution(ad); });
  // A banner is not asked for with a placement, and the stored one belongs to the last rewarded or
  // interstitial request. So it gets one from the game mode, such as "main_middle" in the stage
  // mode.
  Attempt("Failed to report an ad impression",
          [&] { ReportToAdvisor(ad, isBanner ? StageType_ForAttribution() + "_middle" : placement_ForAttribution); });
}

}  // namespace velkaro
