/*
 * Plays runs through the in-game screen and checks its controls, life icons, toasts and reward
 * particles, and when a run ends. Some tests leave the playing to a bot, and others hold the board
 * still and change its state directly. Timing matters in most of them: events are placed inside a
 * blink, under a popup or within fever time, and the state is checked once these are over.
 */
#include "game/run/hud/UI_InGame.h"

#include "engine/ui/Image.h"
#include "game/run/RunTest.h"
#include "game/run/UIManager.h"
#include "game/run/hud/InGame_BubbleRewardParticle.h"
#include "game/run/hud/InGame_LifeIcon.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

using UI_InGameTest = RunTest;

TEST_F(UI_InGameTest, TheBotClearsTheFirstLevelAndASeedPlaysTheSameTwice) {
  const auto play = [this] {
    // The game and the driver's own `chance` both start again from 7. If either went on from where
    // the first play left it, the two dumps could differ.
    game.Restart([](TestPlatformOptions& next) { next = {.seed = 7}; });
    game.chance = Rng(7);
    game.Run("enter Stage");
    EXPECT_TRUE(RunBot(game).Play().cleared);
    return game.Dump();
  };
  const Json first = play();
  EXPECT_EQ(play(), first);
}

TEST_F(UI_InGameTest, TheOtherModesHaveTheirOwnControlsAndPlayToTheirResults) {
  const struct {
    std::string mode;
    bool hasJump, hasMeter;
  } cases[] = {{"Event_A", true, false},
               {"Dungeon_A", false, true},
               {"Adventure_A", true, true},
               {"Adventure_Boss_A", true, false},
               {"Adventure_Boss_C", false, false}};
  for (const auto& each : cases) {
    game.WaitForHome();
    // The bot first goes a little way into the run, so the controls are looked for while it is
    // being played.
    game.Run("progress 0 2 1\n enter " + each.mode + "\n bot depth 1");
    EXPECT_EQ(game.IsThere("Btn_Jump"), each.hasJump) << each.mode;
    EXPECT_EQ(game.IsThere("MeterInfo"), each.hasMeter) << each.mode;
    EXPECT_FALSE(game.IsThere("Btn_Fever")) << each.mode;
    RunBot bot(game);
    bot.Play();
    // Leaves the result behind, so that the next mode can start from the home screen.
    bot.Leave();
  }
}

TEST_F(UI_InGameTest, ALifeRegainedDuringItsBlinkEndsUpLit) {
  EnterStill();
  TheBoard().DecLife();
  TheBoard().DecLife();
  game.Wait(0.1f);
  // Comes 0.1 s into the blink of the lost lives. Three lives fall to one and rise to two, so icon
  // 1 must end up white while icon 2 stays black.
  TheBoard().IncLife();
  game.Wait(1);
  const auto colorOf = [](int life) { return GameUI().lifeIcons.at(life)->node.AllInChildren<Image>().back()->color; };
  EXPECT_EQ(colorOf(1), kWhite);
  EXPECT_EQ(colorOf(2), kBlack);
}

TEST_F(UI_InGameTest, TheJumpButtonLocksWithoutAChargeAndUnderIce) {
  EnterStill();
  // Spends the jumps, with pauses so that each tap finds the button ready again.
  game.Run("tap Btn_Jump\n wait 0.6\n tap Btn_Jump\n wait 0.6\n tap Btn_Jump\n wait 2");
  EXPECT_FALSE(game.CanTap("Btn_Jump"));
  // A full gauge is worth one jump, which is enough to unlock the button.
  TheBoard().AddJumpGauge(Board::kFullJumpGauge, true);
  EXPECT_TRUE(game.CanTap("Btn_Jump"));

  GameUI().ShowFreezeJumpButton(3, true);
  // Two of the three taps leave the ice whole and the button locked. The third breaks it, and the
  // jump count of 1 shows that no tap on the ice spent the charge.
  game.Run("wait 0.1\n tap Btn_Freeze\n tap Btn_Freeze\n expect-has /texts \"2/3\"");
  EXPECT_FALSE(game.CanTap("Btn_Jump"));
  game.Run("tap Btn_Freeze\n expect /run/jumps 1\n tap Btn_Jump");
}

TEST_F(UI_InGameTest, ToastsQueuedUnderAPopupAreAllShownInTurn) {
  EnterStill();
  RootPopup& popup = PopupManager::Instance().AddHoldingRun("PopupAlert");
  for (E_GearType gear : {E_GearType::Saw, E_GearType::Worker, E_GearType::Drone}) GameUI().ShowUpgradeGearToast(gear);
  // Longer than a toast's turn of 1.8 s, so a queue that ran on under the popup would have lost
  // its first toast by the time it closes.
  game.Wait(3);
  popup.OnClickClose();
  game.Run(R"(wait 0.8
              expect-text Saw UPGRADE
              wait 1.8
              expect-text Worker UPGRADE
              wait 1.8
              expect-text Drone UPGRADE
              wait-gone GearToast 2)");
}

TEST_F(UI_InGameTest, ParticlesInFlightPayAfterTheLevelUpThatOneOfThemOpens) {
  EnterStill();
  const float start = static_cast<float>(Balancing::GetMaxExp(1)) - 1;
  // Leaves the bar exactly one point short of the next level: with 100 needed and 5 held, it adds
  // 94.
  TheRun().AddExp(start - TheRun().GetExp());
  PoolManager::Instance()
      .Get<InGame_BubbleRewardParticle>("Particle_BubbleReward", &GameUI().node)
      .Show(E_BubbleRewardType::Exp, TheBoard().node.Position());
  game.Run("wait-for PopupLevelUp 2\n wait 0.5\n tap Btn_Card_0\n wait-gone PopupLevelUp\n wait 1");
  // Of the 120 points, one completes the old level and the rest must carry over, even those still
  // in flight when the popup opened. The 0.01 leaves room for rounding.
  EXPECT_GE(TheRun().GetExp(), 3 * 40 - 1.01f);
  EXPECT_FALSE(game.IsThere("Particle_BubbleReward"));
}

TEST_F(UI_InGameTest, ThePassedGoalWaitsForTheEndOfFeverTime) {
  EnterStill();
  DigTo(static_cast<float>(GetGoal(TheRun().GetStageData())) - 20);
  // `EnterStill` holds the board, which has to dig through the last 20 to the goal.
  TheBoard().SetMoveEnable(true);
  game.Run("fill-fever\n tap Btn_Fever");
  game.WaitUntil([] { return !TheRun().IsFeverTime(); });
  // With a goal of 400 the board must be below -405: well past it, yet still playing. The clear
  // follows only now that fever time is over.
  EXPECT_LT(TheRun().GetBoardY(), -GetGoal(TheRun().GetStageData()) - 5);
  EXPECT_TRUE(TheRun().IsPlaying());
  game.Run("wait-for StageResult/Clear 1");
}

}  // namespace
}  // namespace velkaro
