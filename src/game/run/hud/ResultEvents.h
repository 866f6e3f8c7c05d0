#pragma once

#include <vector>

#include "engine/task/Task.h"
#include "game/model/enums/Enums.h"

/// The analytics that describe how a run ended.
namespace velkaro::ResultEvents {

struct StageOutcome {
  bool isWin = false;
  /// The win finished the last level of its stage.
  bool isStageClear = false;
  /// The player gave up.
  bool isExit = false;
  /// Of the run's stage row.
  int stage = 0;
  /// The experience level reached.
  int level = 1;
  float leftMeter = 0;
  std::vector<E_SkillType> skills{};
};

/// Sent before the result is recorded; the others come after, and see the new progress.
void SendAchieveLevelLog(bool isWin);
void SendMarketingLog(bool isWin, bool isStageClear);
/// Also keeps the save record's clocks and try counts, and leaves word of a cleared stage for the lobby.
Task<> SendStageLog(StageOutcome outcome);
void SendDungeonLog(bool isWin);

}  // namespace velkaro::ResultEvents
