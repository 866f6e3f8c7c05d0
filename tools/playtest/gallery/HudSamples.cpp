/*
 * Shows the display and popups of a run in the gallery. Enter starts a run, gives it skills, coins
 * and fever points and halts the workers, and most samples then add their own state or popup on
 * top. Effects such as the boss bar are raised by calling the interface directly, without the
 * event that would cause them in play. The samples of the first level-ups let the bot play
 * instead, because the skills from Enter would spoil them.
 */
#include "game/model/GameRoot.h"
#include "game/model/tables/SkillData.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/AdWorkerAdderPopup.h"
#include "game/run/hud/StageResultPopup.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/hud/cards/SkillAdRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

PopupManager& Popups() { return PopupManager::Instance(); }

/// A run well under way, with the machine gun due for its upgrade.
void Enter(Driver& game, E_GameMode mode = E_GameMode::Stage) {
  // The progress is set before the run starts, so that the run begins from it.
  game.Run("progress 0 2 2\n enter " + EnumName(mode));
  game.Run(R"(skill MachineGun_Power_Up
              skill MachineGun_Power_Up
              skill MachineGun_Range_Up
              skill Worker_Add
              wait 2)");
  GameManager& run = GameManager::Instance();
  // No level-up must come between.
  run.GetBoard().PauseAllWorker();
  // Added once the workers stand still, so that digging does not go on changing the figures.
  run.AddCoinA(BigNumber(1280));
  run.AddCoinB(BigNumber(15));
  run.AddFeverPoint(6000);
}

// The jump gets 4 seconds first; the lost life and the toast come last, so that both are fresh
// when the opener returns.
void Display(Driver& game) {
  Enter(game);
  game.Run("tap Btn_Jump\n wait 4");
  GameManager::Instance().GetBoard().DecLife();
  GameUI().ShowUpgradeGearToast(E_GearType::MachineGun);
}

void BossFight(Driver& game) {
  Enter(game);
  game.Run("fill-fever\n tap Btn_Speed");
  GameUI().ShowBossHpBar(true);
  GameUI().UpdateBossHpBar(0.7f);
  GameUI().ShowBossWarnScreenEffect();
  GameUI().ShowFreezeJumpButton(12, true);
  // The ice exists once the button has been shown as frozen, so the clicks come after that call.
  for (int tap = 0; tap < 5; ++tap) GameUI().OnClickFreezeIce();
}

void Fever(Driver& game) {
  Enter(game);
  // Fills the gauge as BossFight does, but also taps it, so the fever is running and not merely
  // ready.
  game.Run("fill-fever\n tap Btn_Fever");
}

void EventDisplay(Driver& game) {
  Enter(game, E_GameMode::Event_A);
  // Scores 40 polluted rows directly, with no digging, so the event score is well above zero.
  for (int row = 0; row < 40; ++row) GameManager::Instance().AddScoreForEvent(E_GroundType::Polluted);
  GameUI().ShowFreezeJumpButton(8, false);
}

GallerySample::Opener Banner(bool isClear) {
  return [isClear](Driver& game) {
    Enter(game);
    GameUI().ShowStageResult(isClear);
    // Stopped before the result popup comes.
    game.Wait(0.9f);
    // Comes last, since game time stands still from here on.
    Time::SetScale(0);
  };
}

// Copies the key and the mode into the opener. The mode falls back to Stage, which the dungeon's
// level-up popup uses too.
GallerySample::Opener InRun(std::string key, E_GameMode mode = E_GameMode::Stage) {
  return [=](Driver& game) {
    Enter(game, mode);
    Popups().AddHoldingRun(key);
  };
}

void FirstCards(Driver& game) { game.Run("enter Stage\n bot to PopupLevelUp\n wait 0.5\n tap Btn_Card_2"); }

/// The second level-up of the first game, the first taken as its best pick advised, with the best pick on the card
/// whose words run longest.
void BestPick(Driver& game) {
  // The bot plays on to the second level-up once the first card has been tapped; the wait between
  // lets the first popup go, so that it is not taken for the second.
  game.Run("enter Stage\n bot to PopupLevelUp\n wait 0.5\n tap Btn_Card_1\n wait 1\n bot to PopupLevelUp\n wait 0.5");
}

void BonusStart(Driver& game) {
  Enter(game);
  Popups().ShowBonusSelectPopup();
}

void BonusCards(Driver& game) {
  Enter(game);
  // Gives the address of a row inside the static table, so Get has to return a reference and not a
  // copy.
  const auto row = [](E_SkillType skill) { return &SkillData::SkillDataList.Get(&SkillData::skill_type, skill); };
  Popups()
      .AddHoldingRun<SkillAdRecievePopup>("PopupIngameAdRecieve")
      .SetData(
          {row(E_SkillType::Worker_Speed_Up), row(E_SkillType::MachineGun_Upgrade_B), row(E_SkillType::Hive_Power_Up)});
}

// Needs no run, so the popup opens over whatever scene is there.
void Workers(Driver&) { Popups().Add<AdWorkerAdderPopup>("PopupAdWorkerAdder").SetWorkerCount(3); }

GallerySample::Opener Result(bool isClear, E_GameMode mode = E_GameMode::Stage) {
  return [=](Driver& game) {
    // EventDisplay enters the event run itself; calling Enter as well would start another.
    mode == E_GameMode::Event_A ? EventDisplay(game) : Enter(game, mode);
    Popups().Add<StageResultPopup>("PopupStageResult", E_PopupType::DoNotClose).SetResult(isClear);
    game.Wait(0.5f);
  };
}

const GallerySample kSamples[] = {
    {"InGameScene", [](Driver& game) { game.Run("enter Stage\n bot depth 25"); }},
    {"UI_InGame", Display},
    {"UI_InGame_Boss", BossFight},
    {"UI_InGame_Fever", Fever},
    {"UI_InGame_Event", EventDisplay},
    {"UI_InGame_Clear", Banner(true)},
    {"UI_InGame_Failure", Banner(false)},
    {"PopupLevelUp", InRun("PopupLevelUp")},
    {"PopupLevelUp_First", FirstCards},
    {"PopupLevelUp_BestPick", BestPick},
    {"PopupLevelUp_Bonus", BonusStart},
    {"PopupEventgameLevelUp", InRun("PopupEventgameLevelUp", E_GameMode::Event_A)},
    {"PopupDungeonLevelUp", InRun("PopupDungeonLevelUp")},
    {"PopupIngameBonus", InRun("PopupIngameBonus")},
    {"PopupIngameAdRecieve", BonusCards},
    {"PopupAdWorkerAdder", Workers},
    {"PopupContinue", InRun("PopupContinue")},
    {"PopupStageResult", Result(true)},
    {"PopupStageResult_Failure", Result(false)},
    {"PopupStageResult_Event", Result(false, E_GameMode::Event_A)},
};

}  // namespace
}  // namespace velkaro
