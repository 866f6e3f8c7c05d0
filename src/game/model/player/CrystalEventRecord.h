#pragma once

#include "base/DateTime.h"
#include "game/model/player/SeasonRecord.h"

namespace velkaro {

/// One week of crystal mining. Crystals not collected by its end are lost.
struct CrystalEventRecord : SeasonRecord {
  /// Starts a new period.
  void Init();
  bool operator==(const CrystalEventRecord&) const = default;

  /// When the day's free mining was taken.
  DateTime FreeRewardDate;
  /// Minings since the crystals were last collected.
  int MiningCount = 0;
  int SavedCrystal = 0;
};

}  // namespace velkaro
