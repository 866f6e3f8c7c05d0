/*
 * Puts the lobby into its various states for the gallery. Samples that need more than progress
 * write the save record first and run the progress command after it, because that command reloads
 * the lobby if it is showing and the lobby reads the record as it arrives.
 */
#include "game/lobby/StageOpenPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Constants.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

// The pointer alone is captured, so scripts are passed as literals.
GallerySample::Opener Play(const char* script) {
  return [script](Driver& game) { game.Run(script); };
}

void Lobby(Driver& game) {
  GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  // Set before the reload in the script below, like the best record.
  record.RecievedClearRewardList = {"1_1"};
  record.BestRecord = 128;
  game.Run("give Coin_A 12300\nprogress 0 1 3\nwait 1");
}

void BonusEntry(Driver& game) {
  GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  // Full points are saved with the present time, so that they count as just earned.
  record.SavedBonusPoint = Const::BONUS_MAX_POINT;
  record.BonusPointSaveDate = TimeSystem::GetCurTime();
  game.Run("pretend-spun\nprogress 0 4 5\nwait 1");
}

/// A finished quest whose words run to three lines in some languages, under its badge.
void GuideQuestDone(Driver& game) {
  QuestRecord& quests = GameRoot::UDS().GetUD().GuideQuestRecord;
  quests.Index = 14;
  quests.Count = 1;
  quests.ClaimedClearRewards = {1, 2};
  game.Run("progress 0 4 5\nwait 1");
}

void StageOpen(Driver& game) {
  PopupManager::Instance().Add<StageOpenPopup>("PopupStageOpen").SetStage(2);
  game.Wait(0.4f);
}

void Dungeon(Driver& game) {
  // The dungeon's level is in the record before its tab is tapped.
  GameRoot::UDS().GetGameRecord(E_GameMode::Dungeon_A).Level = 4;
  game.Run("progress 0 1 5\nwait 0.5\ntap Btn_Dungeon");
}

const GallerySample kSamples[] = {
    {kLobbyScene, Lobby},
    {"LobbyScene_BonusEntry", BonusEntry},
    {"LobbyScene_GuideQuestDone", GuideQuestDone},
    {"LobbyScene_ClearedPlanet", Play("progress 1 6 1\nwait 0.5\ntap Btn_Prev")},
    {"LobbyScene_GalaxyClear", Play("progress 0 7 1")},
    {"PageGalaxyLoading", Play("progress 0 7 1\nwait 0.5\ntap Btn_NextGalaxy\nwait 0.5")},
    {"PopupStageRewardList", Play("progress 0 1 5\nwait 0.5\ntap Btn_Level_4")},
    {"PopupStageOpen", StageOpen},
    {"Fragment_Dungeon", Dungeon},
};

}  // namespace
}  // namespace velkaro
