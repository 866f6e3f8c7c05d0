/*
 * Stamps a season's start and end from the TimeSystem clock; a scaled season first copies the
 * player's current progress into itself.
 */
#include "game/model/player/SeasonRecord.h"

#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Const.h"

namespace velkaro {

bool SeasonRecord::IsFinished() const { return IsInit && TimeSystem::GetCurTime() >= EndDate; }

void SeasonRecord::StartSeason(int days) {
  StartDate = TimeSystem::GetCurTime();
  EndDate = Const::GetNextResetTime(StartDate.AddDays(days));
  IsInit = true;
}

void ScaledSeasonRecord::StartNextSeason(int days) {
  UserDataSystem& player = GameRoot::UDS();
  ChapterWhenStarted = player.GetChapter();
  // A player waiting to leave for the next galaxy stands at MAX_STAGE + 1, which is capped here to
  // MAX_STAGE, the limit RepairStartingPoint keeps.
  StageWhenStarted = std::min(player.GetGameStage(E_GameMode::Stage), Const::MAX_STAGE);
  LevelWhenStarted = std::min(player.GetGameLevel(E_GameMode::Stage), Const::MAX_STAGE_LEVEL);
  ++Season;
  StartSeason(days);
}

}  // namespace velkaro
