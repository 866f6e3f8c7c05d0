/*
 * Counts ad views in two ways and sets the speed of the game. Each reward type has its own count
 * and date, while AdWatchRecord holds today's totals per ad type and the time for the next
 * interstitial. Old counts are not cleared when a period ends: they read as zero, and the next
 * write replaces them. The speed is kept in userData and passed on to the engine's time scale.
 */
#include "engine/Time.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Const.h"

namespace velkaro {
namespace {

constexpr int kFirstInterstitialMinutes = 5;
constexpr int kInterstitialMinutes = 10;

auto& CounterOf(auto& record, E_AdType type) {
  return type == E_AdType::Reward ? record.rewardAdCount : record.interstitialAdCount;
}

/// The ads whose reward is spent in the run or the try at hand, and so is had in full even if nothing is saved.
constexpr E_AdReward kSpentAtOnce[] = {E_AdReward::RefreshSkill,       E_AdReward::BonusWorker,
                                       E_AdReward::InGame_Reborn,      E_AdReward::Ad_Worker,
                                       E_AdReward::AdventureRetryBoss, E_AdReward::AdventureRetryPlanet};

}  // namespace

AdRewardRecord* UserDataSystem::GetAdRewardRecord(E_AdReward adType) {
  return FindValue(userData.AdRewardRecordMap, adType);
}

int UserDataSystem::GetAdRewardCount(E_AdReward type, E_ResetType resetType) {
  const AdRewardRecord* record = GetAdRewardRecord(type);
  if (!record) return 0;
  return resetType == E_ResetType::Never || Const::IsAlreadyDo(resetType, record->rewardDate) ? record->count : 0;
}

void UserDataSystem::AddAdRewardRecord(E_AdReward type, E_ResetType resetType) {
  // A count from an earlier period reads as zero, so a stored 3 becomes 1 here, not 4.
  const int count = GetAdRewardCount(type, resetType) + 1;
  userData.AdRewardRecordMap[type] = {.count = count, .type = type, .rewardDate = TimeSystem::GetCurTime()};
}

int UserDataSystem::GetTodayAdWatchCount(E_AdType type) const {
  const AdWatchRecord& record = userData.AdWatchRecord;
  return Const::IsAlreadyDoToday(record.watchDate) ? CounterOf(record, type) : 0;
}

void UserDataSystem::AddAdWatchCount(E_AdType type) {
  AdWatchRecord& record = userData.AdWatchRecord;
  // This must come before the increment and the new stamp: the old watchDate is what tells that a
  // day has passed.
  if (!Const::IsAlreadyDoToday(record.watchDate)) record = {};
  ++CounterOf(record, type);

  // The flag is true for one call only. An ad at 12:00 sets the next time to 12:05 on that call
  // and to 12:10 on later ones, whichever type was watched.
  const bool isFirst = std::exchange(userData.IsFirstSetNextInterstitialAdTime, false);
  record.watchDate = TimeSystem::GetCurTime();
  record.nextInterstitalAdTime =
      record.watchDate.AddMinutes(isFirst ? kFirstInterstitialMinutes : kInterstitialMinutes);
}

bool UserDataSystem::RefuseLostReward(E_AdReward type) { return !IsSpentAtOnce(type) && RefuseLostPurchase(); }

bool UserDataSystem::IsSpentAtOnce(E_AdReward type) { return IsListed(kSpentAtOnce, type); }

float UserDataSystem::GetGameSpeed() const { return Const::IsInGameScene() ? userData.GameSpeed : 1.0f; }

void UserDataSystem::SetGameSpeedUp(bool speedUp) {
  userData.GameSpeed = speedUp ? kFastGameSpeed : 1.0f;
  Time::SetScale(userData.GameSpeed);
}

void UserDataSystem::ToggleGameSpeed() { SetGameSpeedUp(!IsGameSpeedUpEnable()); }

}  // namespace velkaro
