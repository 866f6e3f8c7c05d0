/*
 * Checks the course of a run: levelling up, bonus and continue offers, bosses, fever, winning,
 * losing and bubbles. Many tests make two of these overlap, such as a boss entry during fever or
 * leaving during the victory banner, and wait long enough for a late effect to show. Others break
 * a template or a table row and expect the run to be released, ended or left for the lobby instead
 * of standing still. Edited rows must be in place before the run is entered.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateOverride.h"
#include "game/run/RunTest.h"
#include "game/run/board/Worker.h"
#include "game/run/bubbles/BubbleRoot.h"
#include "game/run/enemies/Enemy.h"

namespace velkaro {
namespace {

class GameManagerTest : public RunTest {
 protected:
  void LoseEveryLife() {
    // Invincibility is lifted first so that the blow counts, and one blow worth the full number of
    // lives ends them together.
    TheBoard().SetInvincible(false);
    TheBoard().ApplyDmg(BigNumber(Board::kMaxLives));
  }

  // The template stays broken for as long as the returned object lives, so a test keeps it in a
  // local variable and uses a block where the break must end early.
  static TemplateOverride Break(std::string_view key) {
    return {key, [](Node&) { throw std::runtime_error("broken"); }};
  }

  // Adds the whole need of the current level, which is enough whatever has been gathered already.
  static void GainALevel() { TheRun().AddExp(static_cast<float>(Balancing::GetMaxExp(TheRun().GetLevel()))); }

  /// One failure has been reported, and the player can play on.
  void ExpectRunReleased() {
    // Taking the errors also clears them, so a test can call this after each of several failures
    // and expect one every time.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    const float y = TheRun().GetBoardY();
    TheBoard().SetMoveEnable(true);
    game.Wait(0.6f);
    // The board sinks only if the clock runs and nothing still holds it.
    EXPECT_LT(TheRun().GetBoardY(), y);
    EXPECT_TRUE(game.CanTap("Btn_Jump"));
  }

  /// In the level after it there is no boss.
  void EnterBossLevel(int bossDepth) {
    game.WaitForLobby();
    // The tables are edited once the lobby has loaded them and before the run reads them. Level 2
    // gets boss 101 at the given depth, and the other levels get none.
    EditRows<StageData>([=](StageData& row) {
      row.goal = 100;
      row.boss = row.level == 2 ? 101 : 0;
      row.boss_spawn_point = bossDepth;
    });
    Enter();
  }
};

TEST_F(GameManagerTest, TheCrewEarnsALevelUpThatHoldsTheRun) {
  Enter();
  // With the board held still, the experience comes from the crew's own work.
  TheBoard().SetMoveEnable(false);
  game.WaitUntil([] { return IsOpen("PopupLevelUp"); });
  EXPECT_EQ(TheRun().GetLevel(), 2);
  EXPECT_EQ(TheRun().GetExp(), 10);
  EXPECT_EQ(Time::Scale(), 0);
  // A stopped clock is not an ended run: the state stays playing behind the popup.
  EXPECT_TRUE(TheRun().IsPlaying());
}

TEST_F(GameManagerTest, AGreatGainIsOneLevel) {
  EnterStill();
  TheRun().AddExp(1000);
  EXPECT_EQ(TheRun().GetLevel(), 2);
  // Level 1 needs 150, so 1000 leaves 850, which is kept and does not raise a second level at
  // once.
  EXPECT_EQ(TheRun().GetExp(), 850);
}

TEST_F(GameManagerTest, TheBonusOfferFollowsTheFourthCardAndAnUpgradeGoesWithout) {
  EnterStill();
  // Closes the level-up popup without taking a card and tells whether the bonus offer came up
  // after it. The waits let each popup finish opening or closing.
  const auto levelUp = [&] {
    GainALevel();
    game.Wait(1);
    PopupManager::Instance().ClosePopup("PopupLevelUp");
    game.Wait(1);
    return IsOpen("PopupIngameBonus");
  };

  game.Run("skill MachineGun_Add\nskill MachineGun_Add\nskill Worker_Add");
  EXPECT_FALSE(levelUp());
  game.Run("skill MachineGun_Add");
  // The fourth skill makes the offer due, but an upgrade choice holds it back for one level-up.
  // The flag is not cleared here, so the next level-up also shows that the run resets it and that
  // the offer was not lost.
  TheRun().SetIsSelectUpgradeSkill(true);
  EXPECT_FALSE(levelUp());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(levelUp());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameManagerTest, TheFirstLevelIsAFirstGameOnceAndHasOneEnemyAndNoStars) {
  Enter("0 1 1");
  EXPECT_TRUE(TheRun().IsFirstGame());
  std::vector<float> unusual;
  // Killing the nearest row brings up the next, so the loop walks the whole level and ends when no
  // row is left. It notes the depth of each row that is not a normal one, and just one is
  // expected, at -64.5.
  while (Ground* row = TheRun().GetGc().GetNearstGround()) {
    if (row->GetGroundType() != E_GroundType::Normal) unusual.push_back(row->node.Y());
    row->Kill();
  }
  EXPECT_EQ(unusual, std::vector{-64.5f});

  game.Run("enter Stage");
  EXPECT_FALSE(TheRun().IsFirstGame());
}

TEST_F(GameManagerTest, AContinueIsOfferedOnlyPastHalfWay) {
  EnterStill();
  LoseEveryLife();
  EXPECT_FALSE(IsOpen("PopupContinue"));
  game.Run("wait-for PopupStageResult");

  game.Run("enter Stage");
  // The extra 15 takes the run clearly past half the goal, so that rounding cannot decide the
  // outcome.
  DigTo(GetGoal(TheRun().GetStageData()) / 2.0f + 15);
  LoseEveryLife();
  EXPECT_TRUE(IsOpen("PopupContinue"));
  // The run already counts as ended while the offer is open.
  EXPECT_EQ(TheRun().GetGameState(), E_GameState::End);
}

TEST_F(GameManagerTest, LeavingDuringTheVictoryBannerDoesNotEndTheRunAgain) {
  EnterStill();
  TheRun().EndGame(true, false);
  game.Wait(0.7f);
  // The second ending arrives while the first still shows its banner. The win must stand: one
  // popup, no failure sound, and the stage level moved on to 3.
  TheRun().EndGame(false, true);
  game.Run("wait-for PopupStageResult\nwait 4");

  EXPECT_EQ(PopupManager::Instance().GetPopupList().size(), 1u);
  EXPECT_EQ(Audio::Get().PlayCount("sfx_stage_failed"), 0);
  EXPECT_EQ(GameRoot::UDS().GetGameLevel(E_GameMode::Stage), 3);
}

TEST_F(GameManagerTest, ABossThatFeverTimeOutrunsDoesNotComeAfterTheWin) {
  game.WaitForLobby();
  // The boss waits at 50 and the goal is at 80, so the fever dive passes both before the boss can
  // enter.
  EditRows<StageData>([](StageData& row) { row.goal = 80, row.boss_spawn_point = 50; });
  Enter("0 1 4");
  TheRun().StartFeverTime();
  game.Run("wait-for PopupStageResult\nwait 6");
  // The spawn point was reached, yet no boss may appear in the seconds after the result.
  EXPECT_TRUE(TheRun().IsBossRespawn());
  EXPECT_FALSE(TheRun().GetBoss());
}

TEST_F(GameManagerTest, ABossThatFailsToEnterLetsTheRunGoOn) {
  game.WaitForLobby();
  // No template has this key, so the boss fails at the moment it is created. With the spawn point
  // at 1, killing the first row is enough to start its entry.
  EditRows<EnemyData>([](EnemyData& row) { row.addr_key = "Boss_Missing"; });
  EditRows<StageData>([](StageData& row) { row.boss = 101, row.boss_spawn_point = 1; });
  Enter();
  TopRow().Kill();
  EXPECT_FALSE(TheBoard().IsMove());

  // The failed entry must undo what it began: the board moves again, no battle is on, and the
  // stage music returns.
  game.WaitUntil([] { return !TheRun().IsBossEnterEvent(); });
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  EXPECT_TRUE(TheBoard().IsMove());
  EXPECT_FALSE(TheRun().IsBossBattle());
  game.Wait(1);
  EXPECT_TRUE(Audio::Get().IsPlaying("bgm_stage_2"));
}

TEST_F(GameManagerTest, ABossThatWaitedOutFeverDoesNotEnterAFinishedRun) {
  EnterBossLevel(50);
  game.Run("fill-fever\ntap Btn_Fever");
  // The boss is now due but held back by fever, and the run reaches its goal in the meantime.
  game.WaitUntil([] { return TheRun().IsBossEnterEvent(); });
  game.Run("wait-for PopupStageResult\nwait 6");
  EXPECT_EQ(TheRun().GetBoss(), nullptr);
  EXPECT_EQ(Audio::Get().PlayCount("sfx_boss_vibe"), 0);
}

TEST_F(GameManagerTest, TheCrewStridesOnAfterABossEntryAndStaysDownOnceFelled) {
  EnterBossLevel(1);
  game.Wait(0.2f);
  TopRow().Kill();
  game.WaitUntil([] { return !TheRun().IsBossEnterEvent(); });
  Node& worker = TheBoard().GetWorkers().back()->node;
  const Node& foot = *worker.Find("Worker_Foot");
  // The position is copied, while foot remains a reference to the live node, so a difference shows
  // that the walk animation runs again.
  const Vec2 before = foot.LocalPosition();
  game.Wait(0.1f);
  EXPECT_NE(foot.LocalPosition(), before);

  TheRun().StartFeverTime();
  game.Wait(1.5f);
  // The run is lost during fever. When fever ends and the crew is restored, the workers must keep
  // their death clip and not start walking.
  TheRun().EndGame(false, true);
  game.WaitUntil([] { return !TheRun().IsFeverTime(); });
  EXPECT_EQ(worker.Get<Animator>().CurrentClip(), "Die");
}

TEST_F(GameManagerTest, AFeverThatFailsLetsTheRunGoOn) {
  EnterStill();
  const auto broken = Break("FX_Fever_Time");
  game.Run("fill-fever\ntap Btn_Fever");
  game.Wait(2);
  EXPECT_FALSE(TheRun().IsFeverTime());
  // The failure comes midway through the start of fever, so the gun must be back, the drill gone
  // and the stage music playing.
  EXPECT_TRUE(game.IsThere("Board/MachineGun"));
  EXPECT_FALSE(game.IsThere("FeverModeDrill"));
  EXPECT_TRUE(Audio::Get().IsPlaying("bgm_stage_2"));
  ExpectRunReleased();
}

TEST_F(GameManagerTest, APopupThatFailsToOpenLetsTheRunGoOn) {
  EnterStill();
  {
    const auto broken = Break("PopupLevelUp");
    GainALevel();
    ExpectRunReleased();
  }
  {
    const auto broken = Break("PopupIngameBonus");
    // Three skills are taken here, and the card tapped below is the fourth, which makes the bonus
    // offer due.
    game.Run("skill MachineGun_Add\nskill MachineGun_Add\nskill MachineGun_Add");
    GainALevel();
    game.Wait(1);
    game.Tap("Btn_Card_0");
    // The card may have been an upgrade, which would hold the offer back, so the flag is cleared
    // to make sure the broken popup is tried.
    TheRun().SetIsSelectUpgradeSkill(false);
    game.WaitUntil([] { return !IsOpen("PopupLevelUp"); });
    ExpectRunReleased();
  }
  {
    const auto broken = Break("PopupAdWorkerAdder");
    const Vec2 sign = game.FindAll("AdWorkerAdder").at(0)->Get<Collider>().Bounds().Center();
    game.TapAt(Screen::CanvasToWindow(Camera::Main().WorldToCanvas(sign)));
    ExpectRunReleased();
  }
}

TEST_F(GameManagerTest, AContinueThatCannotBeOfferedEndsTheRun) {
  EnterStill();
  const auto broken = Break("PopupContinue");
  // Past half way the offer is due, so its failure is what leads to the result here.
  DigTo(GetGoal(TheRun().GetStageData()) / 2.0f + 15);
  LoseEveryLife();
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  game.Run("wait-for PopupStageResult");
}

TEST_F(GameManagerTest, ARunThatCannotBeSetUpReturnsToTheLobby) {
  game.WaitForLobby();
  // Without ground rows the level cannot be built, so the scene fails during its setup and has to
  // find its own way back to the lobby.
  ReplaceRows<GroundData>({});
  PopupManager::Instance().ShowTransition([] { Scene::Load("InGameScene"); });
  game.Wait(2);
  game.WaitForLobby();
  EXPECT_FALSE(game.TakeErrors().empty());
}

TEST_F(GameManagerTest, ATapPopsOneBubbleAndItsRewardArrives) {
  EnterStill();
  const Vec2 place{2, -5};
  auto& first = PoolManager::Instance().Spawn<BubbleRoot>("Bubble_Reward", place);
  auto& second = PoolManager::Instance().Spawn<BubbleRoot>("Bubble_Reward", place);
  game.TapAt(Screen::CanvasToWindow(Camera::Main().WorldToCanvas(place)));
  // Both bubbles lie under the finger, and unequal states mean that exactly one of them popped.
  EXPECT_NE(first.IsPop(), second.IsPop());

  // The first bubble past the first planet is always a planet coin.
  game.Wait(3);
  EXPECT_EQ(TheRun().GetCoinB(), 5);
}

TEST_F(GameManagerTest, ACrabBubbleTakesALifeWithoutAPush) {
  EnterStill();
  const float y = TheRun().GetBoardY();
  auto& bubble = PoolManager::Instance().Spawn<BubbleRoot>("Bubble_Crab", {0, y - 4});
  game.WaitUntil([&] { return bubble.IsPop(); });
  game.Wait(0.5f);
  EXPECT_EQ(TheBoard().GetLives(), 2);
  // Touching a row lifts the board by 2, but a crab leaves it where it was.
  EXPECT_EQ(TheRun().GetBoardY(), y);
}

}  // namespace

}  // namespace velkaro
