/*
 * Plays the snake of an adventure planet through its stages: the warning that stops the board, the
 * rush during which it cannot be hurt, the climb, and the loss of its segments. EnterPlanet,
 * Approach and AwaitFight must be called in that order, as each starts from where the last one
 * ended. The path the snake winds along is tested by itself, without a game.
 */
#include "game/run/bosses/Snake.h"

#include "engine/render/Label.h"
#include "game/run/RunTest.h"
#include "game/run/bosses/Snake_Body.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

class SnakeTest : public RunTest {
 protected:
  /// Nothing but the test hurts anything.
  void EnterPlanet() {
    game.Run("enter Adventure_A");
    TheBoard().PauseAllGear();
    TheBoard().PauseAllWorker();
  }

  /// Brings the board to just short of the warning, with only a few rows left above the snake.
  void Approach() {
    game.Wait(1.5f);
    // Heights are negative going down, while DigTo takes a positive depth. For a snake at -100 it
    // digs to depth 92, which leaves the rows from 8 above the snake.
    DigTo(-TheSnake().node.Y() - 8);
    // Replaces the height that DigTo has just given the board. From 19.5 above the snake it sinks
    // the last stretch by itself, and the warning comes at about 18.5.
    TheBoard().node.SetY(TheSnake().node.Y() + 19.5f);
    game.WaitUntil([] { return TheRun().IsBossEnterEvent(); }, "the warning");
  }

  void AwaitFight() {
    game.WaitUntil([] { return !Segment(0).IsInvincible(); }, "the end of the rush");
    // Rested again at the start of the fight, so that the segments lose health only to the test.
    TheBoard().PauseAllGear();
    TheBoard().PauseAllWorker();
  }

  static Snake& TheSnake() { return *Ref(TheRun().GetSnake()); }
  // The index counts from the head among the segments still alive, so it shifts when one before it
  // is lost; at() throws when it is out of range.
  static Snake_Body& Segment(int index) { return *TheSnake().GetBodyList().at(index); }
  static bool ShowsHp(int index) { return Segment(index).node.FindInChildren<Label>()->IsLive(); }
  static float Gap() { return TheBoard().node.Y() - TheSnake().node.Y(); }
};

TEST(SnakePathTest, WindsFromWallToWallAndIsWalkedBackRoundItsCorners) {
  // The walls are at x = -6 and 6 and the rows 2 apart. Going back 9 from (0, -100) takes 6 to the
  // left wall, 2 down and 1 to the right, which gives (-5, -102).
  const SnakePath path({0, -100}, 6, 2);
  const auto expectBehind = [&](Vec2 from, float distance, Vec2 place) {
    EXPECT_LT(Distance(path.PlaceBehind(path.ClosestIndex(from), distance), place), 0.02f) << distance;
  };
  expectBehind({0, -100}, 2.5f, {-2.5f, -100});
  expectBehind({0, -100}, 9, {-5, -102});
  expectBehind({5, -98}, 2, {6, -99});
  // A distance longer than the path stops at its beginning.
  expectBehind({0, -100}, 1000, {6, -120});
  EXPECT_NEAR(path.At(path.LastIndex()).y, 60, 0.01f);
}

TEST_F(SnakeTest, CannotBeHurtUntilItHasRushedUpToTheStoppedBoard) {
  EnterPlanet();
  EXPECT_EQ(TheSnake().GetRemainingBodyCount(), 30);
  Approach();
  EXPECT_NEAR(Gap(), 18.5f, 0.5f);
  EXPECT_FALSE(TheBoard().IsMove());
  Segment(0).ApplyDmg(BigNumber(1));
  EXPECT_EQ(Segment(0).GetHpRatio(), 1);
  EXPECT_FALSE(ShowsHp(0));

  AwaitFight();
  EXPECT_NEAR(Gap(), Snake::kHoldDistance, 0.5f);
  Segment(0).ApplyDmg(BigNumber(1));
  EXPECT_TRUE(ShowsHp(0));
  EXPECT_FALSE(ShowsHp(1));
}

TEST_F(SnakeTest, HoldsTheBoardUpAndClimbsThroughTheRowsUntilItHurtsIt) {
  EnterPlanet();
  Approach();
  AwaitFight();
  const float heldAt = TheBoard().node.Y();
  game.WaitUntil([] { return Gap() < 3; }, "the snake to climb", 40);
  EXPECT_NEAR(TheBoard().node.Y(), heldAt, 0.1f);
  EXPECT_EQ(TheRun().GetGc().GetNearstGround(), nullptr);
  EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);
  game.WaitUntil([] { return TheBoard().GetLives() < Board::kMaxLives; }, "a segment to reach the board", 15);
}

TEST_F(SnakeTest, ALostSegmentPullsBackWhatIsBeforeItAndTheLastClearsTheRun) {
  EnterPlanet();
  Approach();
  AwaitFight();
  game.Wait(2);
  // Noted before the kill: everything ahead of segment 3 must fall back by one place, while the
  // old segment 4 stays put and becomes number 3.
  const Vec2 first = Segment(0).node.Position();
  const Vec2 lost = Segment(3).node.Position();
  const Vec2 behind = Segment(4).node.Position();
  Segment(3).Kill();
  game.Tick(3);
  EXPECT_LT(Distance(TheSnake().node.Position(), first), 0.7f);
  EXPECT_LT(Distance(Segment(2).node.Position(), lost), 0.7f);
  EXPECT_LT(Distance(Segment(3).node.Position(), behind), 0.7f);
  EXPECT_EQ(Segment(3).GetBodyIndex(), 3);

  while (TheSnake().GetRemainingBodyCount() > 1) Segment(TheSnake().GetRemainingBodyCount() / 2).Kill();
  // With a single segment left the run must still be going; only the loss of that one clears it.
  game.Wait(0.5f);
  EXPECT_TRUE(TheRun().IsPlaying());
  Segment(0).ApplyDmg(Segment(0).GetMaxHp());
  EXPECT_TRUE(RunBot(game).Play().cleared);
  EXPECT_EQ(TheRun().GetSnake(), nullptr);
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  EXPECT_TRUE(season.GetAdventurePlanetRecord(season.currentEnterObjIdx)->IsClear);
}

TEST_F(SnakeTest, ARunLeftDuringTheRushEndsOnTheMap) {
  EnterPlanet();
  Approach();
  TheRun().EndGame(false, true);
  game.Run("bot run\nbot leave\nwait-for AdventureScene\nwait 5");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velkaro
