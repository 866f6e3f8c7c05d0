#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/weapons/BounceRoot.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/WeaponTest.h"
#include "game/shell/SceneStackManager.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

using enum E_GearType;

/// Every gear attacks once in 12 s here, with twice the base attack of 100, and every card and digger is worth 0.5. So
/// the 23 s that are watched hold two attacks, three with one such bonus to its speed, and four with two.
struct Volley {
  E_GearType gear;
  /// Taken after the card that mounts it. A module takes none, but "Set" fits its whole set, with two of the weapon.
  std::string cards;
  /// All the damage dealt, in whole hits.
  double hits;
  /// For weapons whose hits depend on chance or on the frame in which they land.
  double slack = 0;
  float gap = 7;
  /// Whether the digger that goes with the last card is equipped.
  bool digger = false;
  /// The damage of one whole hit.
  double hit = 200;
};

void PrintTo(const Volley& volley, std::ostream* out) { *out << EnumName(volley.gear) << ' ' << volley.cards; }

const Volley kVolleys[] = {
    {MachineGun, "", 2},
    {.gear = MachineGun, .cards = "Power_Up Power_Up", .hits = 2, .hit = 400},
    // Each further copy of a gear halves the hits of all.
    {.gear = MachineGun, .cards = "Add Add", .hits = 3 * 2, .hit = 50},
    {MachineGun, "Upgrade_A", 3},
    {.gear = MachineGun, .cards = "Upgrade_A", .hits = 3, .digger = true, .hit = 300},
    {MachineGun, "Upgrade_B", 2 * 2},
    {.gear = MachineGun, .cards = "Upgrade_B", .hits = 2 * 3, .digger = true},
    // Like the saw's, its first attack comes a step before it has touched anything.
    {.gear = FeverModeDrill, .hits = 1, .gap = 6, .hit = 9'999'999},
    {.gear = FeverModeDrill, .hits = 0},
    {Ball, "", 2 * 3},
    {.gear = Ball, .cards = "Bounce_Up Bounce_Up", .hits = 2 * 5, .hit = 400},
    {Ball, "Upgrade_A", 3 * 3},
    {.gear = Ball, .cards = "Upgrade_A", .hits = 3 * 2 * 3, .digger = true},
    {Ball, "Upgrade_B", 2 * (1 + 2 * 2)},
    {.gear = Ball, .cards = "Upgrade_B", .hits = 2 * (1 + 3 * 2), .digger = true},
    {Drone, "", 2 * 20},
    // Thirty tenths add up to a little under 3 s.
    {Drone, "Upgrade_A", 2 * 31},
    {Drone, "Upgrade_B", 3 * 20},
    {.gear = Drone, .cards = "Upgrade_A", .hits = 3 * 31, .digger = true},
    // The saw's first cut comes a step before it has touched anything.
    {.gear = Saw, .hits = 1, .gap = 4},
    {.gear = Saw, .cards = "Upgrade_A", .hits = 2, .gap = 4},
    {.gear = Saw, .cards = "Upgrade_A", .hits = 2, .gap = 4, .digger = true, .hit = 300},
    {Saw, "", 0},
    // Its blade is down from 15 to 17 s, and was not at 0 or 8 s.
    {Saw, "Speed_Up Upgrade_B", 1},
    {Missile, "", 2 * 3},
    {Missile, "Range_Up Reduce_Delay", 3 * 4},
    {Missile, "Upgrade_A", 2 * 2 * 3},
    {.gear = Missile, .cards = "Upgrade_A", .hits = 2 * 3 * 3, .digger = true},
    {Missile, "Upgrade_B", 2 * 3 * (1 + 6 / 4.0)},
    // Each punch lifts the board, and so reaches fewer rows than the last.
    {.gear = DoublePang, .hits = 2 * (3 + 2), .gap = 4},
    {.gear = DoublePang, .cards = "Upgrade_A", .hits = 89 * 2 * 3 * 0.5, .gap = 4},
    {.gear = DoublePang, .cards = "Upgrade_B", .hits = 2 * (3 + 2 + 1), .gap = 4},
    {.gear = DoublePang, .cards = "Upgrade_B", .hits = 2 * (3 + 2 + 1), .gap = 4, .digger = true, .hit = 300},
    // A sinking ball covers three or four rows, and fewer at first.
    {Plasmatron, "", 2 * (1 + 34), 4},
    {Plasmatron, "Upgrade_A", 2 * (1 + 48), 4},
    {Plasmatron, "Upgrade_B", 3 * (1 + 34), 6},
    {.gear = Plasmatron, .cards = "Upgrade_B", .hits = 3 * (1 + 49), .slack = 6, .digger = true},
    {Hive, "", 2 * 4},
    {Hive, "Upgrade_A", 3 * 4},
    {Hive, "Upgrade_B", 2 * 8},
    {Shell, "", 2 * 40},
    {Shell, "Upgrade_A", 3 * 40},
    {Shell, "Upgrade_B", 2 * 60},
    {Shell, "Upgrade_A Upgrade_B", 3 * 60},
    {Volcano, "", 2 * (1 + 5 * 2 * 0.2)},
    {Volcano, "Upgrade_A", 3 * (1 + 5 * 2 * 0.2)},
    {Volcano, "Upgrade_B", 2 * (1 + 10 * 2 * 0.2)},
    {IcicleMaker, "", 2},
    {IcicleMaker, "Upgrade_A", 3},
    {IcicleMaker, "Upgrade_B", 2 * 2},
    {GasGun, "", 2 * (1 + 10 * 4)},
    {GasGun, "Upgrade_A", 3 * (1 + 10 * 4)},
    {GasGun, "Upgrade_B", 2 * (1 + 15 * 4)},
    {RobotFactory, "", 2 * 7},
    {.gear = RobotFactory, .cards = "Add Reduce_Delay", .hits = 3 * 2 * 7, .hit = 100},
    {RobotFactory, "Upgrade_A", 2 * 5 * 7},
    {.gear = RobotFactory, .cards = "Upgrade_A", .hits = 2 * 5 * 8, .digger = true},
    {.gear = RobotFactory, .cards = "Upgrade_B", .hits = 2 * 10, .hit = 300},
    {.gear = RobotFactory, .cards = "Upgrade_B", .hits = 2 * 2 * 10, .digger = true, .hit = 300},
    // A stick hurts the row that it lands on, and then all in its blast.
    {MrDynamite, "", 2 * (1 + 2)},
    {.gear = MrDynamite, .cards = "Add Upgrade_A", .hits = 2 * 5 * (1 + 2), .hit = 100},
    {.gear = MrDynamite, .cards = "Upgrade_A", .hits = 2 * 4 * (1 + 2), .digger = true, .hit = 300},
    {MrDynamite, "Upgrade_B", 3 * (1 + 5)},
    {.gear = MrDynamite, .cards = "Upgrade_B", .hits = 4 * (1 + 5), .digger = true},
    // The dragon's delay counts from its arrival, and its second upgrade does nothing to rows.
    {IronDragon, "", 2 * 41},
    {IronDragon, "Upgrade_A Reduce_Delay Reduce_Delay", 3 * 41},
    {IronDragon, "Upgrade_B", 2 * 41},
    {BM_Gun, "", 2},
    {BM_Electro, "", 2},
    {BM_Electro, "Set", 2 * 2},
    // The flame reaches 7.6 below the board.
    {.gear = BM_Flamer, .hits = 2 * 51, .slack = 2},
    {.gear = BM_Flamer, .hits = 2 * 51 * 3, .slack = 6, .gap = 4},
    {.gear = BM_Flamer, .hits = 0, .gap = 8},
    {BM_Speaker, "", 2 * 5},
    {BM_Forest, "", 2 * 2},
    {BM_Forest, "Set", 2 * 2 * 2 * 2},
    {BM_Magic, "", 2 * 5.5, 1},
    // One witch every 7.2 s, the first of them nearly done.
    {BM_Magic, "Set", 2 * 3.3 * 5.5, 4},
    {BM_Heaven, "", 2 * 8},
    {.gear = BM_Heaven, .cards = "Set", .hits = 2 * 2 * 20, .hit = 100},
};

class VolleyTest : public WeaponTest, public testing::WithParamInterface<Volley> {
 protected:
  static void PinTables() {
    EditRows<GearData>([](GearData& row) { row.delay = 12, row.atk_mult = 2; });
    EditRows<SkillData>([](SkillData& row) { row.value = 0.5f; });
    EditRows<DiggerData>(
        [](DiggerData& row) { row.equip_b_value = 0.5f, row.equip_d_value = 0, row.gear_type = None; });
  }

  static void EquipDigger(const Volley& volley) {
    const auto option = ParseEnum<E_DiggerOptionType>(fmt::format("{}_{}", volley.gear, volley.cards)).value();
    const int index = DiggerData::DiggerDataList.Get(&DiggerData::equip_b, option).index;
    GameRoot::UDS().AddDigger(index, 1);
    DiggerRecord& digger = *GameRoot::UDS().GetDigger(index);
    digger.Grade = 2;
    digger.IsUnlock = digger.IsEquip = true;
  }
};

TEST_P(VolleyTest, DealsItsHits) {
  const Volley& volley = GetParam();
  game.WaitForLobby();
  PinTables();
  if (IsBoardModule(volley.gear)) {
    EquipModule(volley.gear, volley.cards == "Set");
    EnterRange(volley.gap);
    // Its first attack came as the run began, and the watch begins just before its second.
    game.Wait(10);
    HardenRows();
  } else {
    EnterRange(volley.gap);
    if (volley.digger) EquipDigger(volley);
    Mount(volley.gear, volley.cards);
  }

  game.Wait(21);
  if (volley.gear == IcicleMaker) TheBoard().Jump();
  game.Wait(2);
  EXPECT_NEAR(Dealt() / volley.hit, volley.hits, volley.slack + 0.001);
}

INSTANTIATE_TEST_SUITE_P(Weapons, VolleyTest, testing::ValuesIn(kVolleys), [](const auto& info) {
  std::string name = fmt::format("{}_{}_{}", info.param.gear, info.param.cards, info.index);
  std::ranges::replace(name, ' ', '_');
  return name;
});

TEST_F(VolleyTest, AHitCountsTheGearsLevelAndTheCardsTakenWhileTheShotFlies) {
  game.WaitForLobby();
  PinTables();
  GameRoot::UDS().GetUD().Gears[MachineGun].Level = 8;
  EnterRange(9);
  Mount(MachineGun, "");
  game.WaitUntil([&] { return game.IsThere("P_MachineGunBullet"); }, "a bullet");
  TheBoard().PauseAllGear();
  game.Run("skill All_Weapon_Power_Up\nskill All_Weapon_Power_Down\nskill All_Weapon_Power_Down");
  Take(MachineGun, "Power_Up");
  game.Wait(1);
  // Eight levels double the attack, and the curses take 0.8 of it at most.
  EXPECT_NEAR(Dealt(), 100 * (2 + 0.5 - 0.8) * 2 * 1.5, 0.01);
}

const E_GearType kGears[] = {Ball,       Drone, Saw,   Missile, DoublePang,  Plasmatron, RobotFactory, DiceBuster,
                             MrDynamite, Hive,  Shell, Volcano, IcicleMaker, GasGun,     IronDragon};
const E_GearType kModules[] = {BM_Gun, BM_Flamer, BM_Electro, BM_Speaker, BM_Magic, BM_Forest, BM_Heaven};

class InterruptionTest : public WeaponTest, public testing::WithParamInterface<E_GearType> {
 protected:
  /// Returns in the frame in which the gear has hurt a row, with the rest of its attack still to come.
  void AwaitAttack(std::string_view when) {
    for (GearRoot* gear : TheRun().GetObjectArea().AllInChildren<GearRoot>()) {
      if (gear->GetData().gear_type != GetParam()) gear->node.SetActive(false);
    }
    HardenRows();
    HoverAt(6);
    if (GetParam() == IcicleMaker) {
      game.Wait(3);
      TheBoard().Jump();
    }
    EXPECT_TRUE(game.TryWaitUntil([] { return Dealt() > 0; })) << when;
  }
};

TEST_P(InterruptionTest, AnAttackSurvivesALevelUpFeverABossAndLeaving) {
  game.WaitForLobby();
  EditRows<StageData>([](StageData& row) { row.goal = 400, row.boss_spawn_point = 300; });
  if (IsBoardModule(GetParam())) EquipModule(GetParam(), true);
  EnterRange(6, "0 1 4");
  if (IsPlanetWeapon(GetParam())) GameRoot::UDS().EquipPlanetWeapon(GetParam());
  if (!IsBoardModule(GetParam())) Mount(GetParam(), "Upgrade_A Upgrade_B");
  AwaitAttack("at first");

  TheRun().AddExp(static_cast<float>(Balancing::GetMaxExp(1)));
  EXPECT_EQ(Time::Scale(), 0);
  RunBot(game, RunBot::Style::Idle).PlayUntil([] { return Time::Scale() > 0; });
  AwaitAttack("after a level-up");

  for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) row->SetMaxHp(BigNumber(1));
  TheBoard().SetMoveEnable(true);
  TheRun().StartFeverTime();
  game.WaitUntil([] { return !TheRun().IsFeverTime(); }, "the end of fever time");
  TheBoard().SetMoveEnable(false);
  game.Wait(1);
  AwaitAttack("after fever time");

  DigTo(301);
  game.WaitUntil([] { return TheRun().IsBossBattle() && !TheRun().IsBossEnterEvent(); }, "the boss");
  AwaitAttack("after a boss's entry");

  SceneStackManager::Instance().PushScene(kLobbyScene);
  game.WaitForLobby();
  game.Wait(5);
  EXPECT_FALSE(Audio::Get().IsPlaying("sfx_hive_buzz"));
}

INSTANTIATE_TEST_SUITE_P(Weapons, InterruptionTest, testing::ValuesIn(kGears),
                         [](const auto& info) { return EnumName(info.param); });
INSTANTIATE_TEST_SUITE_P(Guns, InterruptionTest, testing::Values(MachineGun),
                         [](const auto& info) { return EnumName(info.param); });
INSTANTIATE_TEST_SUITE_P(Modules, InterruptionTest, testing::ValuesIn(kModules),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(WeaponTest, TheDrillBoresOnThroughALevelUpAndSurvivesABossAndLeaving) {
  game.WaitForLobby();
  EditRows<StageData>([](StageData& row) { row.goal = 400, row.boss_spawn_point = 60; });
  const auto awaitBoring = [&] {
    const float from = TopRow().node.Y();
    game.WaitUntil([&] { return TopRow().node.Y() < from - 8; }, "the drill to break rows", 5);
    EXPECT_TRUE(game.IsThere("FeverModeDrill"));
  };
  const auto dive = [&] {
    Enter("0 1 4");
    TheBoard().PauseAllWorker();
    TheRun().StartFeverTime();
    awaitBoring();
  };

  dive();
  TheRun().AddExp(static_cast<float>(Balancing::GetMaxExp(1)));
  EXPECT_EQ(Time::Scale(), 0);
  RunBot(game, RunBot::Style::Idle).PlayUntil([] { return Time::Scale() > 0; });
  awaitBoring();
  RunBot(game, RunBot::Style::Idle).PlayUntil([] { return TheRun().IsBossBattle() && !TheRun().IsBossEnterEvent(); });
  EXPECT_FALSE(game.IsThere("FeverModeDrill"));
  EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);

  dive();
  SceneStackManager::Instance().PushScene(kLobbyScene);
  game.WaitForLobby();
  game.Wait(8);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WeaponTest, ACloudOrPlasmaBallThatIsClearedAwayDoesNotTickInItsNextLife) {
  for (const auto& [gear, key, index] : {std::tuple{GasGun, "P_PoisonGas", E_ProjectileIndex::PoisonGas},
                                         std::tuple{Plasmatron, "P_Plasma", E_ProjectileIndex::Plasma}}) {
    EnterRange(7);
    Take(gear, "Add");
    GearRoot& launcher = *TheBoard().GetGears(gear).at(0);
    launcher.Pause();
    const auto fire = [&]() -> Node& {
      HardenRows();
      Node& shot = Launch(key, index, launcher).node;
      game.WaitUntil([&] { return Dealt() > 1.5 * HitOf(gear); }, "the first tick");
      return shot;
    };

    Node& shot = fire();
    game.Wait(4);
    const double wholeLife = Dealt();
    fire().SetActive(false);
    EXPECT_EQ(&fire(), &shot);
    game.Wait(4);
    EXPECT_NEAR(Dealt(), wholeLife, 2.1 * HitOf(gear)) << key;
    EXPECT_FALSE(shot.IsActive());
  }
}

TEST_F(WeaponTest, ABallAtRestOrGoneFromTheViewGoesBackToItsPoolWhileOneInPlayBouncesOn) {
  // The rows lie far below the view, so that a ball has nothing to bounce off but the sides.
  EnterRange(30);
  Take(Ball, "Add");
  GearRoot& launcher = *TheBoard().GetGears(Ball).at(0);
  launcher.Pause();
  struct Case {
    const char* what;
    /// From the middle of the view's top, its bottom, or the board.
    Vec2 Rect::* edge;
    Vec2 offset;
    Vec2 velocity;
    bool ends;
  };
  const Case cases[] = {
      {"at rest above the board", nullptr, {2, 3}, {}, true},
      {"rising past the top", &Rect::max, {0, 1}, {2, 13}, true},
      {"sinking past the bottom", &Rect::min, {0, -1}, {-2, -13}, true},
      {"crossing the view", nullptr, {0, 3}, {13, 0}, false},
      {"coming down into the view", &Rect::max, {0, 8}, {0, -13}, false},
  };
  Node* pooled = nullptr;
  for (const Case& test : cases) {
    const Rect view = Camera::Main().View();
    const Vec2 from = test.edge ? Vec2{view.Center().x, (view.*test.edge).y} : TheBoard().node.Position();
    auto& ball = Launch<BounceRoot>("P_BounceBall", E_ProjectileIndex::BounceBall, launcher);
    ball.node.SetPosition(from + test.offset);
    ball.SetVelocity(test.velocity);
    if (!pooled) pooled = &ball.node;
    EXPECT_EQ(&ball.node, pooled) << test.what << ": the pool should have handed out the ball before it again";
    const float startX = ball.node.X();
    game.Wait(1);
    EXPECT_EQ(ball.node.IsActive(), !test.ends) << test.what;
    EXPECT_EQ(ball.node.FindInChildren<TrailRenderer>()->IsLive(), !test.ends) << test.what;
    // One in play has met a side of the view and turned back.
    if (!test.ends) EXPECT_LT(ball.node.X(), startX + 13 - 1) << test.what;
    ball.node.SetActive(false);
  }
  EXPECT_EQ(Dealt(), 0);
}

TEST_F(WeaponTest, ABeeThatCanStingNothingOrIsOutrunGoesBackToItsPool) {
  struct Case {
    const char* what;
    /// Whether the rows can be stung.
    bool stingable;
    /// How far the board leaps up once the bee has stung, leaving it behind.
    float leap;
    /// How far above the view the bee is once it has stung, as a board that digs fast leaves it.
    std::optional<float> above;
    /// By when it is back in its pool.
    float seconds;
  };
  const Case cases[] = {
      // Half a second out of the hive, the longest swarm, and the way home.
      {"with nothing to sting", false, 0, {}, 0.5f + 3 + 1},
      // The flight home until it is as far from where it set off as its range of 200 lets it fly.
      {"outrun by its hive after its sting", true, 400, {}, 200 / 36.0f + 0.5f},
      // It would be home in well over a second.
      {"left above the view after its sting", true, 0, 50, 0.5f},
  };
  EnterRange(7);
  Take(Hive, "Add");
  GearRoot& hive = *TheBoard().GetGears(Hive).at(0);
  hive.Pause();
  for (const Case& test : cases) {
    for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList())
      row->node.Get<Collider>().SetEnabled(test.stingable);
    HardenRows();
    HoverAt(7);
    Node& bee = Launch("P_Bee", E_ProjectileIndex::Bee, hive).node;
    if (test.stingable) game.WaitUntil([] { return Dealt() > 0; }, "the sting", 3);
    TheBoard().node.SetY(TheBoard().node.Y() + test.leap);
    if (test.above) bee.SetPosition({0, Camera::Main().View().max.y + *test.above});
    game.Wait(test.seconds);
    EXPECT_FALSE(bee.IsActive()) << test.what;
    EXPECT_EQ(Dealt() > 0, test.stingable) << test.what;
    bee.SetActive(false);
  }
}

TEST_F(WeaponTest, ACloudThatMeetsNothingWhileTheBoardStandsStillFadesOnceItsPoisonWouldHaveLasted) {
  // The rows lie far below the cloud, and the board does not sink towards them.
  EnterRange(30);
  Take(GasGun, "Add");
  GearRoot& gun = *TheBoard().GetGears(GasGun).at(0);
  gun.Pause();
  Node& cloud = Launch("P_PoisonGas", E_ProjectileIndex::PoisonGas, gun).node;
  game.Wait(1.5f);
  EXPECT_TRUE(cloud.IsActive()) << "a cloud should wait as long as its poison lasts for something to come";
  // Ten ticks of 0.2 s, then its ten ticks where it stands, and its fade.
  game.Wait(0.5f + 2 + 0.3f + 0.2f);
  EXPECT_FALSE(cloud.IsActive());
  EXPECT_EQ(Dealt(), 0);
}

TEST_F(WeaponTest, TenIciclesHangAtMostAndOneThatBreaksDoesNoHarmAndFreesItsSpot) {
  EnterRange(7);
  Take(IcicleMaker, "Add");
  const auto spots = [] {
    std::multiset<float> taken;
    for (const ProjectileRoot* icicle : TheBoard().node.AllInChildren<ProjectileRoot>()) {
      if (icicle->node.IsActive()) taken.insert(icicle->node.X());
    }
    return taken;
  };
  const std::multiset<float> full{-3.5f, -3, -2.5f, -2, 0, 0, 2.25f, 2.75f, 3.25f, 3.75f};
  game.Wait(20);
  EXPECT_EQ(spots(), full);

  HoverAt(1.5f);
  game.Tick(2);
  EXPECT_TRUE(spots().empty());
  EXPECT_EQ(Dealt(), 0);

  HoverAt(7);
  game.Wait(20);
  EXPECT_EQ(spots(), full);
}

TEST_F(WeaponTest, TheSawCutsOnWhileTheGearsArePaused) {
  EnterRange(4);
  Take(Saw, "Add");
  TheBoard().PauseAllGear();
  game.Wait(1);
  EXPECT_GT(Dealt(), 0);
}

class BalanceTest : public WeaponTest {
 protected:
  /// Like a dig: the ground comes nearer, until the player jumps away from it.
  double DamagePerSecond() {
    constexpr int kDives = 5;
    constexpr int kFramesPerDive = 8 * 60;
    HardenRows();
    for (int frame = 0; frame < kDives * kFramesPerDive; ++frame) {
      if (frame % kFramesPerDive == 0) TheBoard().RefillJumps(), TheBoard().Jump();
      HoverAt(Lerp(9.5f, 2.5f, static_cast<float>(frame % kFramesPerDive) / kFramesPerDive));
      game.Tick();
    }
    return Dealt() / (kDives * kFramesPerDive * Driver::kFrame);
  }
};

TEST_F(BalanceTest, AModuleDealsAboutWhatItsGradePromises) {
  constexpr std::array kByGrade{100.0, 160.0, 240.0};
  for (const E_GearType weapon : kModules) {
    EquipModule(weapon, false);
    EnterRange(9);
    const int grade = BoardModuleData::BoardModuleDataList.Get(&BoardModuleData::addr_key, EnumName(weapon)).grade;
    EXPECT_NEAR(DamagePerSecond() / kByGrade.at(grade - 1), 1, 0.25) << EnumName(weapon);
    GameRoot::UDS().UnEquipBoardModule(GameRoot::UDS().GetEquippedBoardModule(E_BoardModulePartsType::Weapon_L));
  }
}

TEST_F(BalanceTest, NoGearDealsUnderHalfOrOverTwiceTheMedian) {
  for (const std::string cards : {"Add", "Add Upgrade_A", "Add Upgrade_B", "Add Upgrade_A Upgrade_B"}) {
    std::vector<std::pair<double, E_GearType>> ranking;
    for (const E_GearType gear : kGears) {
      EnterRange(9);
      Take(gear, cards);
      game.Wait(3);
      ranking.emplace_back(DamagePerSecond(), gear);
    }
    // The gun that every run starts with is its first card.
    EnterRange(9);
    TheBoard().GetGears(MachineGun).at(0)->node.SetActive(true);
    Take(MachineGun, cards.substr(std::string_view("Add").size()));
    game.Wait(3);
    ranking.emplace_back(DamagePerSecond(), MachineGun);

    std::ranges::sort(ranking);
    const double median = ranking[ranking.size() / 2].first;
    for (const auto& [damage, gear] : ranking) {
      EXPECT_TRUE(damage >= median / 2 && damage <= median * 2)
          << fmt::format("{} with {} deals {:.0f} a second, the median {:.0f}", gear, cards, damage, median);
    }
  }
}

/// Whether each of `damages` lies within half and twice their median, naming those that do not.
testing::AssertionResult NearTheMedian(std::vector<std::pair<double, std::string>> damages) {
  std::ranges::sort(damages);
  const double median = damages[damages.size() / 2].first;
  std::string outliers;
  for (const auto& [damage, name] : damages) {
    if (damage < median / 2 || damage > median * 2) outliers += fmt::format(" {} deals {:.0f};", name, damage);
  }
  if (outliers.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "against a median of " << median << ":" << outliers;
}

TEST_F(BalanceTest, NoPlanetWeaponDealsUnderHalfOrOverTwiceTheMedianAtEqualLevels) {
  for (const auto [grade, level] : {std::pair{0, 0}, {0, 9}, {2, 5}}) {
    std::vector<std::pair<double, std::string>> damages;
    for (const E_GearType weapon : Const::kPlanetWeapons) {
      game.Run(fmt::format("equip {}", weapon));
      PlanetWeaponRecord& record = *GameRoot::UDS().GetPlanetWeapon(weapon);
      record.Grade = grade;
      record.Level = level;
      EnterRange(9);
      damages.emplace_back(DamagePerSecond(), fmt::format("{} at grade {} level {}", weapon, grade, level));
    }
    EXPECT_TRUE(NearTheMedian(damages));
  }
}

/// A digger is worth what it adds to its own gear, fitted with the card that the digger boosts: the share of the gear's
/// damage that it adds. The crew's two diggers dig rather than fire, and the events' diggers are prizes of their own.
TEST_F(BalanceTest, NoDiggerAddsUnderHalfOrOverTwiceItsPeersMedianAtEqualGradesAndLevels) {
  game.WaitForLobby();
  std::vector<const DiggerData*> fighters;
  for (const DiggerData& row : DiggerData::DiggerDataList) {
    if (row.is_in_gacha_pool && row.gear_type != Worker) fighters.push_back(&row);
  }
  ASSERT_GE(fighters.size(), 20);

  const auto dealt = [&](const DiggerData& row, std::optional<std::pair<int, int>> gradeAndLevel) {
    GameRoot::UDS().AddDigger(row.index, 1);
    DiggerRecord& digger = *GameRoot::UDS().GetDigger(row.index);
    digger.IsUnlock = digger.IsEquip = gradeAndLevel.has_value();
    std::tie(digger.Grade, digger.Level) = gradeAndLevel.value_or(std::pair{0, 0});
    EnterRange(9);
    // The card that the digger boosts, such as "Upgrade_A".
    Mount(row.gear_type, EnumName(row.equip_b).substr(EnumName(row.gear_type).size() + 1));
    game.Wait(3);
    const double damage = DamagePerSecond();
    digger.IsUnlock = digger.IsEquip = false;
    return damage;
  };
  std::map<int, double> plain;
  for (const DiggerData* row : fighters) plain[row->index] = dealt(*row, std::nullopt);

  for (const auto [grade, level] : {std::pair{1, 3}, {2, 5}, {4, 10}}) {
    std::vector<std::pair<double, std::string>> shares;
    for (const DiggerData* row : fighters) {
      const double added = 100 * (dealt(*row, std::pair{grade, level}) / plain.at(row->index) - 1);
      shares.emplace_back(added, fmt::format("{} at grade {} level {} (% added)", row->addr_key, grade, level));
    }
    EXPECT_TRUE(NearTheMedian(shares));
  }
}

TEST_F(BalanceTest, NoModuleSetDealsUnderHalfOrOverTwiceTheMedianForItsGrade) {
  constexpr std::array kByGrade{100.0, 160.0, 240.0};
  std::vector<std::pair<double, std::string>> damages;
  for (const E_GearType weapon : kModules) {
    for (const E_BoardModulePartsType part : {E_BoardModulePartsType::Weapon_L, E_BoardModulePartsType::Weapon_R,
                                              E_BoardModulePartsType::Machine, E_BoardModulePartsType::Floor}) {
      GameRoot::UDS().UnEquipBoardModule(GameRoot::UDS().GetEquippedBoardModule(part));
    }
    GameRoot::UDS().GetUD().BoardModuleList.clear();
    EquipModule(weapon, true);
    EnterRange(9);
    const int grade = BoardModuleData::BoardModuleDataList.Get(&BoardModuleData::addr_key, EnumName(weapon)).grade;
    damages.emplace_back(DamagePerSecond() / kByGrade.at(grade - 1), fmt::format("the set of {}", weapon));
  }
  EXPECT_TRUE(NearTheMedian(damages));
}

}  // namespace
}  // namespace velkaro
