/*
 * Fights bosses in the real game and checks what they do to the board, how they die, and what
 * state the run is left in. A BossCase says which boss to call and in which mode; Summon enters
 * the run, Meet also sits out the entrance, and AwaitAttack then brings the test to the start of a
 * fresh attack. Time passes through PlayUntil, in which a bot plays and rows are dug away ahead of
 * the board. Parameterized tests run once per boss, while the rest pin down the habits of single
 * bosses. All of them share the one game held by RunTest, whose TearDown fails a test on errors
 * left in it.
 */
#include "game/run/bosses/Boss.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/run/RunParts.h"
#include "game/run/RunTest.h"
#include "game/run/UIManager.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

// ACrabSharesItsHits expects this loop to play, which shows that the name is right; the checks
// that it is silent would pass with a wrong name too.
constexpr std::string_view kCrabLoop = "sfx_boss_crab_attack_bubble";

// Tests that meet a boss by key alone leave attackSeconds at zero; only the parameterized tests
// read it.
struct BossCase {
  std::string key;
  /// How long its longest attack takes.
  float attackSeconds = 0;
  /// In any other mode than Stage, the mode's own boss is the one meant.
  E_GameMode mode = E_GameMode::Stage;
  // False only for the spider, which shows no hit point bar and keeps its full health whatever
  // damage it takes.
  bool isMortal = true;
};

// GoogleTest finds this by argument-dependent lookup, and so prints the key of a failing case
// rather than its raw bytes.
void PrintTo(const BossCase& boss, std::ostream* out) { *out << boss.key; }

// These three have names because single tests meet them as well, and both uses must agree on the
// mode.
const BossCase kFrog{"Boss_Adventure_1", 6.6f, E_GameMode::Adventure_Boss_A};
const BossCase kKraken{"Boss_Adventure_2", 7.7f, E_GameMode::Adventure_Boss_B};
const BossCase kNarwhal{"Boss_Adventure_3", 5.7f, E_GameMode::Adventure_Boss_C};

// The keys also become the names of the test instances, so each must be unique here and made only
// of letters, digits and underscores.
const BossCase kBosses[] = {
    {"Boss_CrabRed", 2},
    {"Boss_CrabViolet", 2.8f},
    {"Boss_Eel", 3.5f},
    {"Boss_Gas", 3.8f},
    {"Boss_Spider", 2.3f, E_GameMode::Dungeon_A, false},
    {"Boss_TotemA", 3.3f},
    {"Boss_TotemB", 3.9f},
    {"Boss_TotemC", 3.8f},
    {"Boss_IceCrystal", 7.2f},
    {"Boss_IronDragon", 6.2f},
    kFrog,
    kKraken,
    kNarwhal,
};

class BossTest : public RunTest {
 protected:
  // Waits for the home screen only when no run exists, so a test may call this again in the middle
  // of a fight to start afresh. Outside Stage no boss is asked for by key: entering the mode
  // brings its own.
  void Summon(const BossCase& boss) {
    if (!GameManager::GetInstance()) game.WaitForHome();
    game.Run(fmt::format("progress 0 2 2\nenter {}", EnumName(boss.mode)));
    if (boss.mode == E_GameMode::Stage) game.Run("boss " + boss.key);
  }

  /// Plays until the entrance is over. The gears and the crew then rest, so that only the test hurts the boss.
  Boss& Meet(const BossCase& boss) {
    // The wait needs both conditions: before the boss exists there is no entrance to be over
    // either, and TheBoss would have nothing to refer to.
    Summon(boss);
    PlayUntil([] { return TheRun().GetBoss() && !TheRun().IsBossEnterEvent(); });
    TheBoard().PauseAllGear();
    TheBoard().PauseAllWorker();
    return TheBoss();
  }

  /// The ground gives way before the board reaches it, so that only the boss hurts the board.
  void PlayUntil(const std::function<bool()>& done, RunBot::Style style = RunBot::Style::Idle) {
    // The limit is 120 s of real time, not game time. Throwing from inside the condition is what
    // gets out of the bot's loop, so a wait that never comes true fails the test instead of
    // hanging it.
    const double deadline = Time::RealNow() + 120;
    RunBot(game, style).PlayUntil([&] {
      if (Time::RealNow() > deadline) throw std::runtime_error("waited in vain");
      // The battle is checked first, so outside one no row is looked up or dug. Within one there
      // must be a row left, since TopRow dereferences the nearest.
      if (TheRun().IsBossBattle() && TheBoard().node.Y() - TopRow().GetTop() < 7) TopRow().Kill();
      return done();
    });
  }

  void PlayFor(float seconds, RunBot::Style style = RunBot::Style::Idle) {
    // The end is worked out once, when the lambda is made; computed inside the body it would move
    // along with the clock.
    PlayUntil([end = Time::Now() + seconds] { return Time::Now() >= end; }, style);
  }

  // Waits for any attack under way to finish before waiting for the next, so it returns at the
  // start of an attack and never in the middle. Two calls in a row therefore span one full cycle.
  void AwaitAttack(RunBot::Style style = RunBot::Style::Idle) {
    PlayUntil([] { return TheBoss().GetState() != E_UnitState::Attack; }, style);
    PlayUntil([] { return TheBoss().GetState() == E_UnitState::Attack; }, style);
  }

  /// Straight to the boss, and not through the row under a crab.
  static void Hurt(float share) { TheBoss().UnitRoot::ApplyDmg(TheBoss().GetMaxHp() * share); }
  static Boss& TheBoss() { return *Ref(TheRun().GetBoss()); }

  // For the adventure modes, where the boss's death wins the run. The names are looked for over 2
  // s, 20 times 0.1, so that a part which turns up late is caught as well; then the bot must be
  // able to finish and leave.
  void ExpectRunCleared() {
    for (int i = 0; i < 20; ++i) {
      game.Wait(0.1f);
      for (const char* name : {"BossHp", "BossAttackRange", "Btn_Freeze", "ZigzagSegment_1", "AttackLine_2",
                               "Adventure_Tentacle", "Adventure_Tentacle_Skill"}) {
        ASSERT_FALSE(game.IsThere(name)) << name;
      }
    }
    RunBot bot(game);
    EXPECT_TRUE(bot.Play().cleared);
    bot.Leave();
  }

  /// The jump button stays covered until the last of them.
  void TapFree(int taps) {
    // Pins the number of taps exactly. If fewer were enough, the jump button would be free before
    // the last tap and the check in the loop would fail; if more were needed, the check after it
    // would.
    PlayUntil([&] { return game.IsThere("Btn_Freeze"); });
    EXPECT_FALSE(TheBoard().IsMove());
    EXPECT_FALSE(game.IsThere("BossHp"));
    for (int i = 0; i < taps; ++i) {
      EXPECT_FALSE(game.CanTap("Btn_Jump"));
      game.Tap("Btn_Freeze");
      game.Wait(0.1f);
    }
    EXPECT_TRUE(game.CanTap("Btn_Jump"));
  }

  // For Stage and the dungeon, where the run goes on after the boss. Call it once the death has
  // played out, as the board must be moving again.
  void ExpectRunBackToNormal() {
    for (const char* name : {"BossHp", "BossAttackRange", "Btn_Freeze", "Btn_Down", "Boss_IceCrystal_Frost"}) {
      EXPECT_FALSE(game.IsThere(name)) << name;
    }
    EXPECT_FALSE(TheBoss().node.IsActive());
    EXPECT_NEAR(GameUI().GetJumpButton().node.LocalPosition().x, 0, 0.01f);
    EXPECT_TRUE(TheBoard().IsMove());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::Get().IsPlaying(kCrabLoop));
    EXPECT_EQ(SoundManager::Instance().GetCurrentBgm(), "bgm_stage_2");

    // A real tap comes last, because it changes the run: it shows that nothing invisible covers
    // the button and that a jump costs one charge.
    const int jumps = TheBoard().GetLeftJumpCount();
    game.Tap("Btn_Jump");
    EXPECT_EQ(TheBoard().GetLeftJumpCount(), jumps - 1);
  }
};

class EachBossTest : public BossTest, public testing::WithParamInterface<BossCase> {
 protected:
  /// Meets the boss afresh for moment after moment of its attack, and calls `act` there.
  void AtEachMoment(float step, const std::function<void()>& act) {
    // With an attack of 2 s and a step of 0.4 the moments are 0.05, 0.45, 0.85, 1.25 and 1.65,
    // each in a new fight. The first failure ends the loop, so that its trace names the moment and
    // no time goes into further fights.
    for (float moment = 0.05f; moment < GetParam().attackSeconds && !HasFailure(); moment += step) {
      SCOPED_TRACE(fmt::format("{} s into the attack", moment));
      Meet(GetParam());
      // Keeps the board from losing lives, or the run, before the moment under test comes.
      TheBoard().SetInvincible(true);
      AwaitAttack();
      PlayFor(moment);
      act();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(, EachBossTest, testing::ValuesIn(kBosses), [](const auto& info) { return info.param.key; });

class MortalBossTest : public EachBossTest {};

// Called while the tests are being registered, it reads kBosses from this same file, which is
// defined above and so initialized earlier.
std::vector<BossCase> MortalBosses() {
  std::vector<BossCase> bosses;
  std::ranges::copy_if(kBosses, std::back_inserter(bosses), &BossCase::isMortal);
  return bosses;
}

INSTANTIATE_TEST_SUITE_P(, MortalBossTest, testing::ValuesIn(MortalBosses()),
                         [](const auto& info) { return info.param.key; });

TEST_P(EachBossTest, EntersHarmlesslyThenHurtsABoardThatDoesNothing) {
  Boss& boss = Meet(GetParam());
  EXPECT_EQ(boss.GetData().addr_key, GetParam().key);
  EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);
  EXPECT_EQ(game.IsThere("BossHp"), GetParam().isMortal);

  // Standing still, it can be hurt only by an attack.
  TheBoard().SetMoveEnable(false);
  // There is no expectation here because the wait is the check: a boss that never hurts the board
  // runs into the time limit of PlayUntil, which throws.
  PlayUntil([] { return TheBoard().GetLives() < Board::kMaxLives; });
}

TEST_P(EachBossTest, APlayerWhoHeedsTheWarningIsNotHurt) {
  Meet(GetParam());
  AwaitAttack(RunBot::Style::Active);
  // The extra second takes in a hit that lands just as the attack ends.
  PlayFor(GetParam().attackSeconds + 1, RunBot::Style::Active);
  EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);
}

TEST_P(EachBossTest, FallsToTheGunsUnlessItIsImmortal) {
  Boss& boss = Meet(GetParam());
  // Few hit points let the guns finish within the time limit, whatever the boss's own maximum is.
  boss.SetMaxHp(BigNumber(200));
  TheBoard().SetInvincible(true);
  TheBoard().ResumeAllGear();
  if (GetParam().isMortal) {
    PlayUntil([&] { return boss.IsDie(); });
  } else {
    // ApplyDmg is called on the boss itself, not through Hurt, which would go past the boss's own
    // handling of damage.
    boss.ApplyDmg(boss.GetMaxHp());
    EXPECT_EQ(boss.GetHpRatio(), 1);
  }
}

// The eel lurks in the wall and stays behind as the board sinks: it is marked while out of sight, and dies in sight.
TEST_F(BossTest, ABossOutOfSightIsMarkedAtTheEdgeAndIsBroughtIntoViewToDie) {
  const auto inSight = [] { return Camera::Main().View().Contains(TheBoss().node.Get<Collider>().Bounds().Center()); };
  Boss& eel = Meet({"Boss_Eel", 3.5f});
  EXPECT_FALSE(game.IsThere("BossMarker_Badge"));
  PlayUntil([&] { return game.IsThere("BossMarker_Badge"); });
  EXPECT_FALSE(inSight());

  Hurt(1);
  ASSERT_TRUE(eel.IsDie());
  game.Tick();
  EXPECT_FALSE(game.IsThere("BossMarker_Badge"));
  // Its reward is thrown out of its body and comes to rest in sight.
  const auto bubbles = [](Rect area) { return physics::OverlapBox(area, MaskOf(layer::kBubble)); };
  PlayUntil([&] { return !bubbles(Camera::Main().View().Grown(40)).empty(); });
  // The node already stands where the bubble will rest, while its child Look starts at the eel and
  // flies there. Hence Look is far from its own node at first and close to the body, and its local
  // position shrinks to zero on arrival.
  Node& first = bubbles(Camera::Main().View().Grown(40)).at(0)->node;
  const Node& look = *first.Find("Look");
  EXPECT_GT(Distance(look.Position(), first.Position()), 1.0f);
  EXPECT_LT(Distance(look.Position(), eel.node.Get<Collider>().Bounds().Center()), 1.0f);
  PlayFor(0.5f);
  EXPECT_TRUE(inSight());
  // The board holds still for the death, then goes on.
  EXPECT_FALSE(TheBoard().IsMove());
  // Counted from the first bubble, the eel is in view and the board held at 0.5 s, all five
  // bubbles lie at rest at 1.5 s, and the board moves again by 3.5 s.
  PlayFor(1);
  EXPECT_EQ(bubbles(Camera::Main().View().Grown(-1)).size(), 5u);
  EXPECT_LT(look.LocalPosition().Length(), 0.01f);
  PlayFor(2);
  EXPECT_TRUE(TheBoard().IsMove());
  EXPECT_FALSE(game.IsThere("BossHp"));
}

// A laser or a flame that was lit before the warning burns on while the gears are paused.
TEST_P(MortalBossTest, KilledInItsEntranceItStaysHarmlessAndSilent) {
  // Summon and not Meet, since Meet would wait until the entrance is over. The boss is killed as
  // soon as it exists.
  Summon(GetParam());
  PlayUntil([] { return TheRun().GetBoss() != nullptr; });
  Hurt(1);
  ASSERT_TRUE(TheBoss().IsDie());
  if (Const::IsAdventureBossMode()) return ExpectRunCleared();
  // Counted after the death, so that a roar already heard is allowed and only a later one fails
  // the test.
  const int roars = Audio::Get().PlayCount("sfx_boss_roar");
  PlayUntil([] { return !TheRun().IsBossEnterEvent(); });
  EXPECT_EQ(TheBoss().node.GetLayer(), layer::kDefault);
  EXPECT_EQ(Audio::Get().PlayCount("sfx_boss_roar"), roars);
  PlayFor(2.5f);
  ExpectRunBackToNormal();
}

TEST_P(MortalBossTest, KilledAtAnyMomentOfItsAttackItLeavesTheRunInOrder) {
  AtEachMoment(0.4f, [&] {
    Hurt(1);
    ASSERT_TRUE(TheBoss().IsDie());
    if (Const::IsAdventureBossMode()) return ExpectRunCleared();
    PlayFor(5.5f);
    ExpectRunBackToNormal();
  });
}

TEST_P(EachBossTest, LeftAtAnyMomentOfItsAttackItLeavesNothingBehind) {
  AtEachMoment(0.9f, [&] {
    // Ends the run in mid-attack without a win; the bot then plays on through what follows and
    // leaves. The immortal spider is included, since nothing has to die here.
    TheRun().EndGame(false, true);
    RunBot bot(game);
    bot.Play();
    bot.Leave();
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::Get().IsPlaying(kCrabLoop));
    EXPECT_EQ(TutorialManager::Instance().GetTarget(), nullptr);
  });
}

TEST_F(BossTest, TheFreezeIsEscapedByTapsAndTakesTwoMoreEachTime) {
  Meet({"Boss_IceCrystal"});
  // The second freeze of the same fight needs two more taps than the first, so both rounds must
  // run against one boss.
  for (const int taps : {14, 16}) {
    TapFree(taps);
    game.Tap("Btn_Jump");
    PlayUntil([] { return TheBoss().GetState() == E_UnitState::Idle; }, RunBot::Style::Active);
    EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);
    EXPECT_TRUE(game.IsThere("BossHp"));
  }
}

TEST_F(BossTest, AGearsKickDoesNotBreakTheIceAndTheCrystalsDeathFreesTheBoardAllTheSame) {
  // The kick is tried on a board still frozen, where the frost must outlast it, and on one just
  // tapped free. In both cases the death must leave the run as it was.
  for (const bool tapsFree : {false, true}) {
    Meet({"Boss_IceCrystal"});
    PlayUntil([&] { return game.IsThere("Btn_Freeze"); });
    if (tapsFree) TapFree(14);
    TheBoard().KnockBack(kUp, 1, 0.125f);
    game.Wait(0.3f);
    EXPECT_TRUE(tapsFree || game.IsThere("Boss_IceCrystal_Frost"));
    Hurt(1);
    PlayFor(5.5f);
    ExpectRunBackToNormal();
  }
}

TEST_F(BossTest, TheGrabIsEscapedByTapsAndAJumpAndTakesTwoMoreEachTime) {
  Meet(kKraken);
  for (const int taps : {10, 12}) {
    // Invincible only while tapping, so that the time the taps take costs no life. The jumps are
    // refilled so that the bot has charges to get away with once the board can be hurt again.
    TheBoard().SetInvincible(true);
    TapFree(taps);
    TheBoard().SetInvincible(false);
    TheBoard().RefillJumps();
    PlayUntil([] { return TheBoss().GetState() == E_UnitState::Idle; }, RunBot::Style::Active);
    PlayFor(1);
    EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);
    EXPECT_TRUE(game.IsThere("BossHp"));
  }
}

TEST_F(BossTest, AnArmOfTheKrakenHurtsOnlyWithinItsReach) {
  // The reach ends between 2.4 and 2.6 above the arm: at 2.6 all three lives remain, at 2.4 one is
  // lost.
  for (const auto& [above, lives] : {std::pair{2.6f, 3}, {2.4f, 2}}) {
    Meet(kKraken);
    // The board has to stand still first, or it would sink away from the height set below.
    TheBoard().SetMoveEnable(false);
    PlayUntil([&] { return game.IsThere("Adventure_Tentacle"); });
    const Node& upperArm = *TheRun().GetObjectArea().Find("Adventure_Tentacle");
    TheBoard().node.SetY(upperArm.Y() + above);
    game.WaitUntil([&] { return !upperArm.IsActive(); });
    EXPECT_EQ(TheBoard().GetLives(), lives);
  }
}

TEST_F(BossTest, TheFrogsZigzagSparesABoardInItsGapAndNoOther) {
  // Heights over the frog's seat that lie in the gap, and on the second leg, whatever path is drawn.
  for (const auto& [height, isHurt] : {std::pair{8.7f, false}, {15.6f, true}}) {
    Meet(kFrog);
    TheBoard().SetMoveEnable(false);
    // Keeps the lives full until the zigzag appears, so that a loss can only come from the zigzag
    // itself.
    TheBoard().SetInvincible(true);
    PlayUntil([&] { return game.IsThere("ZigzagSegment_0"); });
    TheBoard().SetInvincible(false);
    TheBoard().node.SetY(TheBoss().node.Y() + height);
    PlayUntil([] { return TheBoss().GetState() == E_UnitState::Idle; });
    EXPECT_EQ(TheBoard().GetLives() < Board::kMaxLives, isHurt);
  }
}

TEST_F(BossTest, TheNarwhalLendsBothButtonsAndFullChargesForEachBreach) {
  Meet(kNarwhal);
  for (int breach = 0; breach < 2; ++breach) {
    // In the second round this also shows that the buttons lent for the first breach were taken
    // back.
    EXPECT_FALSE(game.IsThere("Btn_Jump") || game.IsThere("Btn_Down"));
    AwaitAttack();
    game.Wait(0.3f);
    EXPECT_TRUE(game.CanTap("Btn_Jump") && game.CanTap("Btn_Down"));
    EXPECT_EQ(TheBoard().GetLeftJumpCount(), Board::kMaxJumpCount);
    PlayUntil([] { return TheBoss().GetState() == E_UnitState::Idle; }, RunBot::Style::Active);
  }
}

TEST_F(BossTest, AnAdventureBossKeepsItsWoundsForTheNextRun) {
  const BigNumber fullHp = Meet(kFrog).GetMaxHp();
  EXPECT_EQ(TheBoss().GetHpRatio(), 1);
  Hurt(0.6f);
  TheRun().EndGame(false, true);
  // The restart between the two meetings means that the wounds have to come from what was saved.
  game.Run("bot run\nbot leave\nrestart");

  EXPECT_EQ(Meet(kFrog).GetMaxHp(), fullHp);
  // The earlier damage was 0.6 of the maximum, so 1 - 0.6 = 0.4 of it is left.
  EXPECT_NEAR(TheBoss().GetHpRatio(), 0.4f, 0.02f);
}

TEST_F(BossTest, TheRamTeachesTheJumpOnceAndNeverToAPlayerWhoIsJumping) {
  const auto isTeaching = [] { return TutorialManager::Instance().GetTarget() != nullptr; };
  Meet({"Boss_TotemA"});
  AwaitAttack();
  // The tap comes before the lesson would start. This attack must not use the lesson up either, as
  // the next one still has to teach it.
  game.Wait(0.9f);
  game.Tap("Btn_Jump");
  EXPECT_FALSE(game.TryWaitUntil(isTeaching, 2));

  AwaitAttack();
  game.WaitUntil(isTeaching, "the tutorial", 2);
  EXPECT_EQ(Time::Scale(), 0);
  PlayFor(2);
  EXPECT_EQ(TheBoard().GetLives(), Board::kMaxLives);

  AwaitAttack();
  EXPECT_FALSE(game.TryWaitUntil(isTeaching, 2));
}

TEST_F(BossTest, ACrabSharesItsHitsWithItsRowAndTakesNoneWhileItFalls) {
  Boss& crab = Meet({"Boss_CrabRed"});
  ASSERT_TRUE(Audio::Get().IsPlaying(kCrabLoop));
  const BigNumber rowHp = TopRow().GetLeftHp();
  // The damage equals the whole health of the row, so the row breaks and the crab falls. The
  // second hit comes during the fall and must count for nothing, which leaves the crab short of
  // rowHp once, not twice.
  crab.ApplyDmg(rowHp);
  game.Wait(0.1f);
  crab.ApplyDmg(rowHp);
  game.Wait(0.3f);
  EXPECT_EQ(crab.GetLeftHp(), crab.GetMaxHp() - rowHp);
  EXPECT_NEAR(crab.node.Y(), TopRow().GetTop(), 0.01f);
}

TEST_F(BossTest, ACrabWithNoRowLeftStaysWhereItIsAndCanBeKilled) {
  Boss& crab = Meet({"Boss_CrabViolet"});
  TheBoard().SetMoveEnable(false);
  const float y = crab.node.Y();
  for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) row->node.SetActive(false);
  // Plain Wait and not PlayFor, which digs at the nearest row during a battle and so needs one to
  // exist.
  game.Wait(1);
  ASSERT_EQ(TheRun().GetGc().GetNearstGround(), nullptr);
  EXPECT_EQ(crab.node.Y(), y);
  crab.ApplyDmg(crab.GetMaxHp());
  EXPECT_TRUE(crab.IsDie());
}

TEST_F(BossTest, AHiddenBossLosesHitPointsButShowsNothingOfIt) {
  for (const std::string key : {"Boss_Gas", "Boss_TotemC", "Boss_IceCrystal"}) {
    Boss& boss = Meet({key});
    AwaitAttack();
    game.Wait(0.9f);
    // Taken 0.9 s into the attack, when these three are hidden. Hurt makes any sound at once, so
    // the count can be compared without waiting.
    const BigNumber before = boss.GetLeftHp();
    const int hitSounds = Audio::Get().PlayCount("sfx_enemy_hit");
    Hurt(0.1f);
    EXPECT_LT(boss.GetLeftHp(), before) << key;
    EXPECT_EQ(Audio::Get().PlayCount("sfx_enemy_hit"), hitSounds) << key;
  }
}

TEST_F(BossTest, TheSpiderLungesSoonerEachTimeDownToHalfItsDelay) {
  const float delay = Meet({.key = "Boss_Spider", .mode = E_GameMode::Dungeon_A}).GetData().delay;
  TheBoard().SetMoveEnable(false);
  TheBoard().SetInvincible(true);
  const auto timeBetweenAttacks = [&] {
    AwaitAttack();
    const double start = Time::Now();
    AwaitAttack();
    return Time::Now() - start;
  };
  // The threat in its entrance counts as the first.
  EXPECT_NEAR(timeBetweenAttacks(), delay * 0.975 * 0.975, 0.05);
  // Forty more steps would bring the factor to about 0.36, well below one half, so the next
  // interval shows the lower limit.
  for (int i = 0; i < 40; ++i) TheBoss().AfterAttack();
  EXPECT_NEAR(timeBetweenAttacks(), delay / 2, 0.05);
}

TEST_F(BossTest, TheRedCrabBlowsTwiceTheBubblesWhenBadlyHurtAndPointsAtThem) {
  Meet({"Boss_CrabRed"});
  TheBoard().SetMoveEnable(false);
  TheBoard().SetInvincible(true);
  // The damage adds up: 40 percent is left in the first round and 30 in the second, so the
  // doubling sets in between the two.
  for (const auto& [damage, bubbles] : {std::pair{0.6f, 4u}, {0.1f, 8u}}) {
    Hurt(damage);
    AwaitAttack();
    game.Wait(1.6f);
    const auto blown = physics::OverlapBox(TheRun().GetDefaultCamera().View(), MaskOf(layer::kBubble));
    EXPECT_EQ(blown.size(), bubbles);
    EXPECT_TRUE(game.IsThere("Arrow_Pointer_For_InGame"));
    // Clearing the bubbles away must hide the pointer, and it keeps the first four out of the
    // second count.
    for (const Ref<Collider>& bubble : blown) bubble->node.SetActive(false);
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsThere("Arrow_Pointer_For_InGame"));
  }
}

}  // namespace
}  // namespace velkaro
