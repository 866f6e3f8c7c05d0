#pragma once

#include "base/DateTime.h"

namespace velkaro {

/// What the recurring contents share: a season that starts when it is first asked for and ends at a daily reset.
struct SeasonRecord {
  /// False before the first season.
  bool IsFinished() const;
  bool operator==(const SeasonRecord&) const = default;

  DateTime StartDate;
  DateTime EndDate;
  bool IsInit = false;

 protected:
  /// Starts now, and ends at the first reset after `days` have passed.
  void StartSeason(int days);
};

/// A season whose difficulty is fixed by the progress that the player had at its start.
struct ScaledSeasonRecord : SeasonRecord {
  bool operator==(const ScaledSeasonRecord&) const = default;

  /// Counted from 1; 0 before the first.
  int Season = 0;
  int ChapterWhenStarted = 0;
  int StageWhenStarted = 0;
  int LevelWhenStarted = 0;

 protected:
  void StartNextSeason(int days);
};

}  // namespace velkaro
