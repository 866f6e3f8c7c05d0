/*
 * Checks the rows of the ground, the enemies that ride on them and the walls beside the field.
 * Damage given to a row may go to its rider instead, and the tests follow it from one to the other
 * through polluted rows prepared by the fixture. Rows and enemies are reused after death, so some
 * tests kill one and inspect the same object in its next life. A separate test builds its own game
 * for each window size.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/run/RunParts.h"
#include "game/run/RunTest.h"
#include "game/run/enemies/EnemyOnGround.h"

namespace velkaro {
namespace {

class GroundTest : public RunTest {
 protected:
  static Ground& Pollute(const EnemyData& rider) {
    // The row is made polluted first and given its rider's data afterwards. The rider itself
    // appears only when the row is struck.
    TopRow().Init(E_GroundType::Polluted);
    TopRow().SetEnemyOnGroundData(rider);
    return TopRow();
  }

  EnemyOnGround& RaiseRider(std::string_view key) {
    // The first blow brings the rider out, and after a short wait it is found among the row's
    // children.
    Pollute(EnemyRow(key)).ApplyDmg(kBlow);
    game.Wait(0.2f);
    return *Ref(TopRow().node.FindInChildren<EnemyOnGround>());
  }

  const BigNumber kBlow{10};
};

TEST(WallsTest, SideWallsStandAtTheFieldsEdgesAndReachTheScreensEdges) {
  // From the narrowest phone to a window that shows more than the field, whose walls reach further out.
  for (const Vec2 size : {Vec2{450, 1100}, Vec2{540, 960}, Vec2{1200, 1600}, Vec2{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    // The window's size is fixed when the driver is built, so each size gets a game of its own.
    Driver game({.size = size});
    game.WaitForLobby();
    game.Run("progress 0 2 2\n enter Stage\n wait 0.5");
    const Camera& camera = GameManager::Instance().GetDefaultCamera();
    const Rect screen = camera.View();
    const Rect field = PlayField(camera);
    // The field is never wider than 9:16 of the view's height. A 450x1100 window is narrower than
    // that and is filled by the field, while 1920x1080 shows more on both sides.
    EXPECT_NEAR(field.Width(), std::min(screen.Width(), kViewHeight * 9 / 16), 1e-3f);
    int walls = 0;
    for (const char* name : {"SideWall", "FarWall"}) {
      for (const Node* wall : game.FindAll(name)) {
        const SpriteRenderer& renderer = wall->Get<SpriteRenderer>();
        const Rect bounds = renderer.Bounds();
        const bool isLeft = bounds.Center().x < screen.Center().x;
        EXPECT_NEAR(isLeft ? bounds.min.x : bounds.max.x, isLeft ? screen.min.x : screen.max.x, 1e-3f) << name;
        // However far a wall reaches outwards, it covers exactly one sprite width of the field.
        const float face = Px(renderer.sprite.Size().x);
        EXPECT_NEAR(isLeft ? bounds.max.x : bounds.min.x, isLeft ? field.min.x + face : field.max.x - face, 1e-3f)
            << name;
        ++walls;
      }
    }
    EXPECT_EQ(walls, 4);
  }
}

TEST_F(GroundTest, ABrokenRowPaysAndIsReplacedByATougherOne) {
  EnterStill();
  const BigNumber base = TopRow().GetMaxHp();
  EXPECT_EQ(TopRow().node.Y(), -10.5f);

  TopRow().ApplyDmg(base);
  // The second call strikes a new top row, because the first blow broke the old one. Two rows of
  // 1.5 bring the top from -10.5 to -13.5.
  TopRow().ApplyDmg(base);

  EXPECT_EQ(TopRow().node.Y(), -13.5f);
  EXPECT_EQ(TheRun().GetCoinA(), Balancing::GetEarningCoinAmountByStage() * 2);
  EXPECT_EQ(TheRun().GetFeverPoint(), 100);
  const Ground& newest = *TheRun().GetGc().GetGroundList().back();
  EXPECT_EQ(newest.node.Y(), -42);
  EXPECT_NEAR((newest.GetMaxHp() / base).ToDouble(), 1.11, 1e-4);
}

TEST_F(GroundTest, RowsEndAboveTheGoalAndTheBoardSinksOnWithoutThem) {
  Enter();
  // The crew is stopped so that it does not break rows while the loop clears them.
  TheBoard().PauseAllWorker();
  GroundComponent& ground = TheRun().GetGc();
  while (Ground* row = ground.GetNearstGround()) row->Kill();

  // The last row may fall anywhere within one row's height. With a goal of 100 the ground would
  // end between -97.5 and -96.
  EXPECT_NEAR(ground.GetCurrentY(), 4 - GetGoal(TheRun().GetStageData()) - 0.75f, 0.75f);
  EXPECT_EQ(ground.GetNearstGroundY(), GroundComponent::kNoGroundY);
  game.Wait(1);
  EXPECT_NEAR(TheRun().GetBoardY(), -1, 0.2f);
}

TEST_F(GroundTest, ARiderTakesItsRowsDamageUntilItDies) {
  EnterStill();
  EnemyOnGround& slime = RaiseRider("Enemy_Slime");
  Ground& row = TopRow();

  row.ApplyDmg(kBlow);
  EXPECT_EQ(slime.GetLeftHp(), slime.GetMaxHp() - kBlow);
  // The rider has already lost 10, so this blow is 10 more than it needs. The surplus must not
  // pass to the row, whose health is still full.
  row.ApplyDmg(slime.GetMaxHp());
  EXPECT_TRUE(slime.IsDie());
  EXPECT_EQ(row.GetLeftHp(), row.GetMaxHp());
  row.ApplyDmg(kBlow);
  EXPECT_EQ(row.GetLeftHp(), row.GetMaxHp() - kBlow);
}

TEST_F(GroundTest, AWalkerIsHurtOnlyThroughItsRow) {
  EnterStill();
  EnemyOnGround& beetle = RaiseRider("Enemy_Beetle");

  // A direct blow has no effect on this kind of rider, while the same blow to its row hurts it.
  beetle.ApplyDmg(kBlow);
  EXPECT_EQ(beetle.GetLeftHp(), beetle.GetMaxHp());
  TopRow().ApplyDmg(kBlow);
  EXPECT_EQ(beetle.GetLeftHp(), beetle.GetMaxHp() - kBlow);
}

TEST_F(GroundTest, ASlimeHitsOnlyABoardWithinItsReach) {
  EnterStill();
  const EnemyOnGround& slime = RaiseRider("Enemy_Slime");
  const float delay = slime.GetData().delay;

  // The reach lies between the two heights: at 9.6 above the slime the board is spared for a whole
  // attack delay, and at 9.4 it loses a life.
  TheBoard().node.SetY(slime.node.Y() + 9.6f);
  game.Wait(delay);
  EXPECT_EQ(TheBoard().GetLives(), 3);
  TheBoard().node.SetY(slime.node.Y() + 9.4f);
  game.Wait(delay);
  EXPECT_EQ(TheBoard().GetLives(), 2);
}

TEST_F(GroundTest, APollutedRowWhoseRiderFailsBreaksLikeAnyOther) {
  EnterStill();
  // The key has no template, so raising the rider fails with one error. The row must then take
  // damage itself and not wait for a rider that never comes.
  const EnemyData ghost{.addr_key = "Enemy_Missing", .is_on_ground = true};
  Ground& row = Pollute(ghost);
  row.ApplyDmg(kBlow);
  game.Wait(0.2f);
  EXPECT_EQ(game.TakeErrors().size(), 1u);

  row.ApplyDmg(row.GetMaxHp());
  EXPECT_TRUE(row.IsDie());
}

TEST_F(GroundTest, APollutedRowFirstStruckInFeverBreaksWithoutARider) {
  EnterStill();
  Ground& row = Pollute(EnemyRow("Enemy_Slime"));
  TheRun().StartFeverTime();
  // In fever this blow brings out no rider, so the next one reaches the row and breaks it.
  row.ApplyDmg(kBlow);
  row.ApplyDmg(row.GetMaxHp());
  EXPECT_TRUE(row.IsDie());
}

TEST_F(GroundTest, AReusedRowInheritsNeitherBurnsNorARider) {
  EnterStill();
  Ground& row = Pollute(EnemyRow("Enemy_Slime"));
  row.ApplyDmg(kBlow);
  // The row is killed with a burn still running and its rider just called, so both could carry
  // over to its next use.
  row.ApplyDoT(kBlow, 0.5f, 6);
  row.Kill();
  game.Wait(0.12f);
  TopRow().Kill();
  // Killing another row makes the ground reuse this one. If it were still dead, the checks below
  // would prove nothing about reuse.
  ASSERT_FALSE(row.IsDie());

  // Two seconds give a leftover burn or a late rider time to show.
  game.Wait(2);
  EXPECT_EQ(row.GetLeftHp(), row.GetMaxHp());
  EXPECT_EQ(row.node.FindInChildren<Enemy>(), nullptr);
}

TEST_F(GroundTest, AFlyerIsTheTargetOnceAboveTheRowsAndComesBackUnfaded) {
  EnterStill();
  const EnemyData& data = EnemyRow("Enemy_JellyFish");
  auto& jelly = PoolManager::Instance().Spawn<Enemy>(data.addr_key, {0, -13});
  jelly.Init(data);
  game.Wait(0.2f);
  // The jellyfish starts below the top of the rows, so the top row remains the target until it has
  // risen above them.
  EXPECT_EQ(TheRun().GetNearstEnemy(), &TopRow().node);
  game.Wait(data.delay);
  EXPECT_EQ(TheRun().GetNearstEnemy(), &jelly.node);

  jelly.Kill();
  game.WaitUntil([&] { return !jelly.node.IsActive(); });
  // The pool must hand back the very same object, or the check of its tint would say nothing about
  // the fade left by its death.
  ASSERT_EQ(&PoolManager::Instance().Spawn<Enemy>(data.addr_key, {0, -13}), &jelly);
  jelly.Init(data);
  game.Wait(0.5f);
  EXPECT_FALSE(jelly.IsDie());
  EXPECT_EQ(jelly.node.tint, kWhite);
}

}  // namespace

}  // namespace velkaro
