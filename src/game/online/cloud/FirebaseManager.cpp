/*
 * Answers questions about updates, events and prices from the settings documents held in memory.
 * InitFirebase checks the backend and then starts the listeners, which replace the documents as
 * news arrives, so a getter's answer may change from one call to the next. The version, adventure
 * and crystal-event answers fall back to defaults while TimeSystem::IsLocalTime holds.
 */
#include "game/online/cloud/FirebaseManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/Const.h"
#include "game/online/cloud/CheckDependencies.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr int kPeriodShiftHours = 9;

/// Two to four numbers. As lists they compare as versions do: 1.2 is below 1.2.0.
using Version = std::vector<int>;

std::optional<Version> ParseVersion(const std::string& text) {
  Version version;
  // A piece that is not a number becomes -1, which the check below rejects together with negative
  // numbers. The size is tested first, so min never sees an empty list.
  for (const std::string& piece : Text::Split(text, '.')) version.push_back(Text::ParseInt(piece).value_or(-1));
  if (version.size() >= 2 && version.size() <= 4 && std::ranges::min(version) >= 0) return version;
  Log::Warning("'{}' is not a version number", text);
  return std::nullopt;
}

const Device& ThisDevice() { return Platform::Get().GetDevice(); }

bool ListsRegion(const std::vector<std::string>& countries) {
  // Only the listed code is put in upper case; the device's region is compared as it stands.
  return std::ranges::any_of(countries, [](const std::string& c) { return Text::ToUpper(c) == ThisDevice().region; });
}

}  // namespace

Task<> FirebaseManager::InitFirebase() {
  // The flag is set before the first wait, so a second call returns at once even while the first
  // is still waiting. A failed check is not repeated either.
  if (std::exchange(isInit, true)) co_return;
  hasDocumentService = RequireAvailable(co_await CheckDependencies());
  if (hasDocumentService) StartListenFirebase();
}

std::string FirebaseManager::GetLiveVersion() const {
  return TimeSystem::IsLocalTime() ? ThisDevice().appVersion : documents.versionInfo.Info().version;
}

bool FirebaseManager::IsNeedUpdate() const {
  if (TimeSystem::IsLocalTime() || GameRoot::UDS().IsFirstSpin()) return false;
  const std::optional<Version> installed = ParseVersion(ThisDevice().appVersion);
  const std::optional<Version> live = ParseVersion(GetLiveVersion());
  // An unreadable version on either side means no update. Numbers are compared, not text, so 1.9
  // is below 1.10.
  return installed && live && *installed < *live;
}

bool FirebaseManager::NeedForceUpdate() const {
  if (TimeSystem::IsLocalTime()) return false;
  const std::optional<Version> installed = ParseVersion(ThisDevice().appVersion);
  for (const std::string& entry : documents.versionInfo.Info().force_update_version) {
    const std::optional<Version> listed = ParseVersion(entry);
    if (!listed) return false;
    // Only an exact match counts: 1.2 does not match 1.2.0. If the installed version could not be
    // read, it equals no entry.
    if (listed == installed) return true;
  }
  return false;
}

AdventureOpenInfo FirebaseManager::GetAdventureOpenInfo() const {
  return TimeSystem::IsLocalTime() ? AdventureOpenInfo{} : documents.contentsInfo.adventure;
}

CrystalEvent FirebaseManager::GetCrystalEvent() const {
  return TimeSystem::IsLocalTime() ? CrystalEvent{} : documents.contentsInfo.crystal_event;
}

bool FirebaseManager::IsCrystalEventEnabled() const {
  UserDataSystem& player = GameRoot::UDS();
  if (player.GetItemCount(E_ItemType::Ticket_SKip_Ads) > 0) return false;
  const auto isBought = [&](int row) { return player.IsPurchasedBefore(row); };
  if (std::ranges::any_of(Conditions::GetCurrentAdSkipPackageList(), isBought)) return false;

  const CrystalEvent event = GetCrystalEvent();
  return event.enable_event && event.target_country.contains(Const::GetCountryCode());
}

float FirebaseManager::GetCrystalPriceMult() const {
  // at() cannot miss, since IsCrystalEventEnabled has just found this country among the keys.
  return IsCrystalEventEnabled() ? GetCrystalEvent().target_country.at(Const::GetCountryCode()) : 1;
}

bool FirebaseManager::IsEventOfferwallEnable() const {
  const EventOfferwall& event = documents.offerwallInfo.event_offerwall;
  if (!Const::CheckInternetConnection() || !event.enable_event) return false;

  const auto [start, end] = GetEventOfferwallPeriod();
  // Both ends belong to the period.
  if (const DateTime now = TimeSystem::GetCurTime(); now < start || now > end) return false;

  const EventOfferwallTarget& target = event.target;
  // With targeting on, the region must be on the first list and not on the second, so an empty
  // include list admits nobody.
  return !target._3_enable_target || (ListsRegion(target._1_includeList) && !ListsRegion(target._2_excludeList));
}

std::pair<DateTime, DateTime> FirebaseManager::GetEventOfferwallPeriod() const {
  const EventOfferwallPeriod& period = documents.offerwallInfo.event_offerwall.period;
  // The widest possible range, so that the test in IsEventOfferwallEnable passes at any time.
  if (!period._3_enable_period) return {DateTime::MinValue(), DateTime::MaxValue()};
  // Both ends move by the same shift: a start written as 00:00 takes effect at 09:00 of that day.
  return {period._1_date_start.AddHours(kPeriodShiftHours), period._2_date_end.AddHours(kPeriodShiftHours)};
}

float FirebaseManager::GetEventOfferwallBonusRatio() const {
  return IsEventOfferwallEnable() ? documents.offerwallInfo.event_offerwall.bonus_ratio : -1;
}

}  // namespace velkaro
