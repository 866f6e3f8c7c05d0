/*
 * Plays short scenes on the board during a run: touching rows, jumping, fever, hiring workers and
 * swapping or firing guns. Each test enters a run at rest, puts the board or its gauges into a
 * chosen state, lets game time pass through the driver and reads the outcome from the board, the
 * run and the rows. Expected positions depend on that still start, and depth grows downwards as Y
 * falls.
 */
#include "engine/render/Camera.h"
#include "game/run/RunTest.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {
namespace {

using BoardTest = RunTest;

TEST_F(BoardTest, TouchingARowCostsALifeAndHalfTheSpeedThenSparesItForAWhile) {
  EnterStill();
  Board& board = TheBoard();
  // Sets the board right on the top row and returns how far it was pushed up within 0.3 seconds: 2
  // when the touch hurts, 0 while the board is spared.
  const auto ram = [&] {
    const float y = TopRow().GetTop();
    board.node.SetY(y);
    game.Wait(0.3f);
    return board.node.Y() - y;
  };

  EXPECT_NEAR(ram(), 2, 1e-3f);
  EXPECT_EQ(board.GetLives(), 2);
  EXPECT_EQ(board.GetSpeed(), 0.5f);
  EXPECT_EQ(TopRow().node.Y(), -12);

  // The second touch still breaks its row, since the top row moves from -12 to -13.5, one row
  // further down, but it costs no life.
  EXPECT_EQ(ram(), 0);
  EXPECT_EQ(board.GetLives(), 2);
  EXPECT_EQ(TopRow().node.Y(), -13.5f);

  // These two seconds outlast the sparing, so the third touch hurts again.
  game.Wait(2);
  ram();
  EXPECT_EQ(board.GetLives(), 1);
}

TEST_F(BoardTest, AJumpLiftsStopsAndResumesWithAcceleration) {
  EnterStill();
  Board& board = TheBoard();
  const float y = board.node.Y();
  board.Jump();
  game.Wait(0.8f);
  EXPECT_NEAR(board.node.Y(), y + 4.75f, 1e-3f);
  EXPECT_EQ(board.GetSpeed(), 0);
  EXPECT_EQ(board.GetLeftJumpCount(), 2);

  // After the jump the board hangs at speed 0 until movement is enabled. It is back at speed 1
  // after 1.5 seconds and then gains slowly, to 1.1 after 2.5 more.
  board.SetMoveEnable(true);
  game.Wait(1.5f);
  EXPECT_EQ(board.GetSpeed(), 1);
  game.Wait(2.5f);
  EXPECT_FLOAT_EQ(board.GetSpeed(), 1.1f);
}

TEST_F(BoardTest, TheJumpGaugeIsThrottledAndDropsItsSurplus) {
  EnterStill();
  Board& board = TheBoard();
  // The jump uses up one charge, which leaves room for the gauge to fill.
  board.Jump();
  board.AddJumpGauge(9800, false);
  // This gain follows the last one at once and is dropped, so the gauge stays at 9800. After 0.15
  // seconds the same gain counts: 9800 + 500 fills the gauge, gives the third jump back, and the
  // surplus is lost instead of starting the next one.
  board.AddJumpGauge(500, false);
  EXPECT_EQ(board.GetJumpRefillGaugeCount(), 9800);

  game.Wait(0.15f);
  board.AddJumpGauge(500, false);
  EXPECT_EQ(board.GetLeftJumpCount(), 3);
  EXPECT_EQ(board.GetJumpRefillGaugeCount(), 0);
}

TEST_F(BoardTest, FeverRightAfterAJumpDivesAtFullSpeedThroughEveryRow) {
  EnterStill();
  Board& board = TheBoard();
  board.SetMoveEnable(true);
  board.ResumeAllGear();
  TheRun().AddFeverPoint(GameManager::kMaxFeverPoint);
  board.Jump();
  // Fever starts while the jump is still lifting the board, so the jump's stop must not slow the
  // dive.
  game.Wait(0.1f);
  TheRun().StartFeverTime();
  game.Wait(3);
  EXPECT_EQ(board.GetSpeed(), 24);

  game.WaitUntil([] { return !TheRun().IsFeverTime(); });
  game.Wait(0.9f);
  EXPECT_NEAR(board.node.Y(), -114, 2);
  // Once fever is over the board needs free space below it. Landing in a row would cost a life and
  // halve the speed checked below.
  EXPECT_GT(board.node.Y() - TopRow().GetTop(), 6);
  EXPECT_EQ(board.GetLives(), 3);
  EXPECT_EQ(board.GetSpeed(), 1);
  EXPECT_EQ(TheRun().GetFeverPoint(), 0);
}

TEST_F(BoardTest, TheSignHiresWorkersForAnAdOnce) {
  EnterStill();
  // The sign lies in the world, so its centre is converted to the canvas and then to window
  // coordinates for the tap.
  const Vec2 sign = game.FindAll("AdWorkerAdder").at(0)->Get<Collider>().Bounds().Center();
  game.TapAt(Screen::CanvasToWindow(Camera::Main().WorldToCanvas(sign)));
  EXPECT_EQ(Time::Scale(), 0);

  // Neither an ad that hangs while the run stands still nor the back key during the next one costs the offer. The
  // watchdog counts game time, so only its minute of real time gives the hanging one up.
  game.Run(R"(fault AdShow Hang
              wait-tap PopupAdWorkerAdder/Btn_Ad
              wait-tap PopupAlert/Btn_Positive 65
              fault AdShow None
              wait-tap PopupAdWorkerAdder/Btn_Ad
              wait-for PageAd
              back
              wait-gone PopupAdWorkerAdder)");
  EXPECT_EQ(TheBoard().GetWorkers().size(), 5u);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game.IsThere("AdWorkerAdder"));
}

TEST_F(BoardTest, AnUpgradeSwapsEveryGunOnceAndKeepsTheirPlaces) {
  EnterStill();
  // The second upgrade must find nothing left to swap: both guns are already of kind B and stay
  // so, side by side at their old offsets.
  game.Run("skill MachineGun_Add\nskill MachineGun_Upgrade_B\nskill MachineGun_Upgrade_A");

  const auto guns = TheBoard().GetGears(E_GearType::MachineGun);
  ASSERT_EQ(guns.size(), 2u);
  EXPECT_EQ(guns[0]->node.name, "MachineGun_Upgrade_B");
  EXPECT_EQ(guns[0]->node.LocalPosition(), (Vec2{-0.2125f, -0.5f}));
  EXPECT_EQ(guns[1]->node.LocalPosition(), (Vec2{0.2125f, -0.5f}));
  EXPECT_FALSE(game.IsThere("Board/MachineGun"));
}

TEST_F(BoardTest, AGunWaitsForReachAndAPiercingBulletHitsTwoRows) {
  EnterStill();
  game.Run("skill MachineGun_Upgrade_B\nskill MachineGun_Range_Up");
  const auto rows = TheRun().GetGc().GetGroundList();
  // With this much health no row breaks during the test, so the three rows keep their order.
  for (const Ref<Ground>& row : rows) row->SetMaxHp(BigNumber(1e6));
  // At 12.5 above the row the gun must hold its fire even with the longer range. At 5 it fires,
  // and a bullet passes through the first row into the second but not the third.
  TheBoard().node.SetY(TopRow().GetTop() + 12.5f);
  game.Wait(1);
  EXPECT_EQ(rows[0]->GetHpRatio(), 1);

  TheBoard().node.SetY(TopRow().GetTop() + 5);
  game.Wait(1);
  EXPECT_LT(rows[0]->GetHpRatio(), 1);
  EXPECT_LT(rows[1]->GetHpRatio(), 1);
  EXPECT_EQ(rows[2]->GetHpRatio(), 1);
}

}  // namespace

}  // namespace velkaro
