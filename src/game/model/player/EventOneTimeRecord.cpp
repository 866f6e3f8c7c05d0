/*
 * Simulates a season's rivals lazily: nothing runs between calls, and `GetRankList` works out how
 * many updates the time since `CheckDate` is worth and applies them at once. Each update measures
 * the rivals against the player through `RivalPace` and sorts the list again. A rank is simply a
 * position in `RankList`, so the list must be sorted before a rank is read from it.
 */
#include "game/model/player/EventOneTimeRecord.h"

#include "base/Random.h"
#include "engine/scene/Action.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/RivalPace.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Const.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

constexpr int kFirstSeasonDays = 7;
constexpr int kSeasonDays = 6;
constexpr int kFirstFloorGroup = 1;
/// Rivals wait for a player who is further down than this.
constexpr int kLastContestedRank = 80;

/// Ties go to the player, and then by name, so that the order is the same every time.
void SortByScore(std::vector<RankUser>& list) {
  // Everything is compared in descending order, so true comes before false, and equal rivals stand
  // in reverse alphabetical order.
  std::ranges::sort(list, std::greater(),
                    [](const RankUser& user) { return std::tie(user.Score, user.IsMe, user.Nickname); });
}

/// Rivals score every five minutes at first, every two hours at mid-season and every four at its end.
double SecondsPerUpdate(double seasonProgress) {
  // A quarter into the season gives lerp(300, 7200, 0.5), or 3750 seconds; three quarters gives
  // 10800.
  return seasonProgress < 0.5 ? std::lerp(300, 7200, 2 * seasonProgress)
                              : std::lerp(7200, 14400, 2 * (seasonProgress - 0.5));
}

}  // namespace

void EventOneTimeRecord::Init() {
  SortByScore(RankList);
  const RankUser* me = FindBy(RankList, &RankUser::IsMe, true);

  EventOneTimeRecord next;
  next.Season = Season;
  next.MyLastRank = GetMyRank();
  // `me` points into the current `RankList`, so it must be read before the record is replaced
  // below.
  next.MyLastScore = me ? me->Score : 0;
  next.EventGroupWhenStarted = Season == 0 ? kFirstFloorGroup : EventGroupWhenStarted;
  next.StartNextSeason(Season == 0 ? kFirstSeasonDays : kSeasonDays);
  next.CheckDate = next.StartDate;
  *this = std::move(next);
  InitRanking();
}

void EventOneTimeRecord::InitRanking() {
  Attempt("Failed to build the event leaderboard", [&] { RankList = Const::GenerateFakeRankingList(); });
}

void EventOneTimeRecord::UpdateRanking() {
  const int myRank = GetMyRank();
  if (IsFinished() || myRank == 0) return;

  const DateTime now = TimeSystem::GetCurTime();
  // The player's own score does not change in an update, so every rival is measured against the
  // same one. The remainder keeps the seed below the largest 32-bit integer.
  RivalPace pace(RankList[myRank - 1].Score, (now - StartDate).TotalDays(),
                 Rng(now.Ticks() % std::numeric_limits<std::int32_t>::max()));
  Attempt("UserData.EventOneTimeRecord.UpdateRanking 에러", [&] {
    // Ranks are those from before this update: scores change during the loop, but the order only
    // afterwards.
    for (int rank = 1; RankUser & user : RankList) {
      if (!user.IsMe) user.Score = pace.NextScore(user.Score, std::abs(rank - myRank));
      ++rank;
    }
  });
  SortByScore(RankList);
}

const std::vector<RankUser>& EventOneTimeRecord::GetRankList() {
  const DateTime now = TimeSystem::GetCurTime();
  // `GetMyRankData` may build a missing list. If the player is still not listed, the clock
  // restarts here, so that time without a list is not caught up later.
  if (!GetMyRankData()) CheckDate = now;
  SortByScore(RankList);
  // `CheckDate` stays where it is, so the waiting time still counts once the player climbs to this
  // rank.
  if (GetMyRank() > kLastContestedRank) return RankList;

  const double seasonSeconds = std::max((EndDate - StartDate).TotalSeconds(), 1.0);
  const double progress = std::clamp((now - StartDate).TotalSeconds() / seasonSeconds, 0.0, 1.0);
  const double due = std::floor((now - CheckDate).TotalSeconds() / SecondsPerUpdate(progress));
  if (due >= 1) {
    // At progress 0.25, five hours are 18000 / 3750, so 4 updates are due, but the cap ceil(2.5)
    // allows 3. Taking the minimum before the cast also keeps a huge `due` within an int.
    const auto updates = static_cast<int>(std::min(due, std::clamp(std::ceil(10 * progress), 2.0, 10.0)));
    for (int i = 0; i < updates; ++i) UpdateRanking();
    // Moving to `now` drops both the unfinished interval and the updates beyond the cap.
    CheckDate = now;
  }
  return RankList;
}

RankUser* EventOneTimeRecord::GetMyRankData() {
  if (IsInit && RankList.empty()) InitRanking();
  return FindBy(RankList, &RankUser::IsMe, true);
}

int EventOneTimeRecord::GetMyRank() const {
  const RankUser* me = FindBy(RankList, &RankUser::IsMe, true);
  return me ? static_cast<int>(me - RankList.data()) + 1 : 0;
}

bool EventOneTimeRecord::IsRankUpdatedRecently(const std::string& nickname, int delayHour) {
  const std::string key = nickname + "_updated_at";
  const DateTime now = TimeSystem::GetCurTime();
  if (!Prefs().HasKey(key)) {
    Prefs().SetString(key, now.Format("yyyy-MM-dd"));
    return false;
  }
  const DateTime updated = TimeSystem::GetConvertUSTimeFromString(Prefs().GetString(key));
  // The call that finds the delay over still returns true; the next one finds no key, stores the
  // date and returns false.
  if ((now - updated).TotalHours() >= delayHour) Prefs().DeleteKey(key);
  return true;
}

bool EventOneTimeRecord::IsAllClearOneTimeFloor() const {
  return CurrentFloor > std::ssize(Const::GetOneTimeFloorDatas());
}

// `EnterCount` may date from an earlier day; it counts only while `EnterDate` is today.
int EventOneTimeRecord::GetEnterCount() const { return Const::IsAlreadyDoToday(EnterDate) ? EnterCount : 0; }

int EventOneTimeRecord::GetLeftEnterCount() const { return Const::ONE_TIME_MAX_ENTER_COUNT - GetEnterCount(); }

}  // namespace velkaro
