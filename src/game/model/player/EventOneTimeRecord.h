#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/model/player/RankUser.h"
#include "game/model/player/SeasonRecord.h"

namespace velkaro {

/// One season of the weekly event: its tickets, its ladder of floors and its leaderboard of simulated rivals.
struct EventOneTimeRecord : ScaledSeasonRecord {
  /// Starts the next season, keeping only the rank and score of the last.
  void Init();
  /// Builds a new leaderboard. If that fails the season goes on, and `GetRankList` tries again.
  void InitRanking();
  /// Gives every rival one chance to score.
  void UpdateRanking();

  /// The leaderboard, best first, after the rivals have caught up with the time that has passed.
  const std::vector<RankUser>& GetRankList();
  RankUser* GetMyRankData();
  /// The player's position in the list as it stands, from 1; 0 when not listed.
  int GetMyRank() const;
  /// A throttle kept in the preferences: false for a name it does not know, which it then remembers for the delay.
  static bool IsRankUpdatedRecently(const std::string& nickname, int delayHour);

  bool IsAllClearOneTimeFloor() const;
  /// Runs entered today.
  int GetEnterCount() const;
  int GetLeftEnterCount() const;

  bool operator==(const EventOneTimeRecord&) const = default;

  /// The time up to which the rivals have played.
  DateTime CheckDate;
  DateTime EnterDate;
  int EnterCount = 0;
  std::vector<int> RankGradeRewardReceivedList;
  /// Tickets put into the current floor.
  int UseCount = 0;
  int UseCountTotal = 0;
  int TicketCount = 0;
  /// One past the last floor once all are complete.
  int CurrentFloor = 1;
  std::vector<int> RewardReceivedFloorList;
  std::vector<int> PurchasedFloorList;
  /// Empty until it has been built.
  std::vector<RankUser> RankList;
  int MyLastRank = 0;
  std::int64_t MyLastScore = 0;
  bool IsRankRewardReceived = false;
  int EventGroupWhenStarted = 0;
  int OneTimeMiniGameEnterCount = 0;
};

}  // namespace velkaro
