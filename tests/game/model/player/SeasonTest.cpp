/*
 * Checks the content that runs in seasons: the two events, the adventure and its pass. Progress
 * opens a season, a daily reset ends it and the next begins at that moment; the tests move the
 * clock with SkipTo and SkipHours and look at what is kept, cleared or reported. Quests, tickets,
 * purchases and boss runs are played through Player() and the season records, and the results are
 * read from the same records. The pace of the rivals is tested apart from all this, on plain
 * numbers with a fixed seed.
 */
#include "game/model/player/RivalPace.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SeasonTest : public ModelTest {
 protected:
  // With six levels to a stage this is point (5 - 1) * 6 + 1 = 25, the highest opening point
  // tested below, so all four seasons are open.
  SeasonTest() { SetProgress(0, 5, 1); }

  // The record is null until its season opens, so these three shortcuts rely on the progress set
  // in the constructor.
  static EventOneTimeRecord& Event() { return *Player().GetOneTimeRecord(); }
  static AdventureRecord& Adventure() { return *Player().GetAdventureRecord(); }
  static AdventurePassRecord& Pass() { return *Player().GetAdventurePassRecord(); }
};

TEST_F(SeasonTest, EachOpensWithItsContentAndTurnsAtADailyReset) {
  struct Case {
    std::function<const SeasonRecord*()> get;
    int openingPoint;
    int firstDays;
    int laterDays;
  };
  for (const auto& [get, point, firstDays, laterDays] :
       {Case{[] { return Player().GetCrystalEventRecord(); }, 4, 7, 7},
        Case{[] { return Player().GetOneTimeRecord(); }, 7, 7, 6},
        Case{[] { return Player().GetAdventureRecord(); }, 25, 21, 21},
        Case{[] { return Player().GetAdventurePassRecord(); }, 25, 21, 21}}) {
    SCOPED_TRACE(point);
    // Turns a running number of levels into stage and level: 4 becomes stage 1 level 4, 7 becomes
    // stage 2 level 1 and 25 becomes stage 5 level 1.
    const auto moveTo = [](int point) { SetProgress(0, (point - 1) / 6 + 1, (point - 1) % 6 + 1); };
    moveTo(point - 1);
    EXPECT_FALSE(get());
    moveTo(point);
    const DateTime start = TimeSystem::GetCurTime().Date().AddDays(1).AddHours(8);
    SkipTo(start);
    // The season starts at 08:00, an hour before the reset, so a first season of 7 days that
    // starts on the 6th ends on the 13th at 09:00.
    const DateTime end = start.AddDays(firstDays).AddHours(1);
    EXPECT_EQ(get()->EndDate, end);

    // The end belongs to the next season: one second before it the old start date still stands,
    // and at the end itself the new season has begun.
    SkipTo(end.AddSeconds(-1));
    EXPECT_EQ(get()->StartDate, start);
    SkipTo(end);
    EXPECT_EQ(get()->StartDate, end);
    EXPECT_EQ(get()->EndDate, end.AddDays(laterDays + 1)) << "09:00 itself already belongs to the new day";
  }
}

TEST_F(SeasonTest, ALongAbsenceStartsOneEventSeasonThatRemembersTheLastResult) {
  Event().TicketCount = 9;
  Event().GetMyRankData()->Score = 700'000;
  SetProgress(1, 7, 1);
  // Sixty days would hold several event seasons, yet the number goes up by one only, and the last
  // rank and score are those of the season that was played.
  SkipHours(24 * 60);
  EXPECT_EQ(Event().Season, 2);
  EXPECT_EQ(Event().MyLastRank, 1);
  EXPECT_EQ(Event().MyLastScore, 700'000);
  EXPECT_EQ(Event().TicketCount, 0);
  // Progress was set to stage 7, but the season notes 6 as its starting stage.
  EXPECT_EQ(Event().StageWhenStarted, 6);
  EXPECT_EQ(Event().GetMyRank(), 100);
}

TEST_F(SeasonTest, AMissingLeaderboardIsBuiltAgainWithinTheSameSeason) {
  Event().TicketCount = 9;
  // Only the list is lost. It comes back with its 100 places, while the season number and tickets
  // stay, so filling it again isn't taken for a new season.
  Event().RankList.clear();
  EXPECT_EQ(Event().GetRankList().size(), 100u);
  EXPECT_EQ(Event().Season, 1);
  EXPECT_EQ(Event().TicketCount, 9);
}

TEST_F(SeasonTest, TicketsFillTheFloorsAndEntriesRunOutDaily) {
  // The only floor costs 2 tickets. Of the 5, the first use fills it, the second completes it and
  // the third does nothing as no floor is left, so 3 remain.
  ReplaceRows<EventOneTimeData>({{.index = 1, .floor = 1, .group = 1, .cost = 2}});
  EXPECT_EQ(Player().UseOneTimeEventTicket(), TicketUse());
  Event().TicketCount = 5;
  EXPECT_TRUE(Player().UseOneTimeEventTicket().isFilling);
  EXPECT_EQ(Player().UseOneTimeEventTicket(), TicketUse{.isFloorComplete = true});
  EXPECT_EQ(Player().UseOneTimeEventTicket(), TicketUse());
  EXPECT_TRUE(Event().IsAllClearOneTimeFloor());
  EXPECT_EQ(Event().TicketCount, 3);

  Player().EnterGame(E_GameMode::Event_A, 1, false);
  Player().EnterGame(E_GameMode::Event_B, 1, false);
  // Two entries use up the day, and the two event modes share them. A day later one entry leaves
  // one again.
  EXPECT_EQ(Event().GetLeftEnterCount(), 0);
  SkipHours(24);
  Player().EnterGame(E_GameMode::Event_A, 1, false);
  EXPECT_EQ(Event().GetLeftEnterCount(), 1);
}

TEST_F(SeasonTest, RivalsWaitForAPlayerOutsideTheTopEighty) {
  const auto rivalsTotal = [] {
    std::int64_t total = 0;
    // The player's own entry is left out, since the test changes that score itself.
    for (const RankUser& user : Event().GetRankList()) total += user.IsMe ? 0 : user.Score;
    return total;
  };
  const std::int64_t atStart = rivalsTotal();
  // This score leaves the player outside the top eighty, so the rivals stand still for the five
  // hours.
  Event().GetMyRankData()->Score = 20'000;
  SkipHours(5);
  EXPECT_EQ(rivalsTotal(), atStart);

  Event().GetMyRankData()->Score = 400'000;
  // The clock hasn't moved since the score was raised, so this gain makes up for the hours spent
  // waiting. Six more minutes are too short for another step.
  const std::int64_t caughtUp = rivalsTotal();
  EXPECT_GT(caughtUp, atStart);
  SkipHours(0.1);
  EXPECT_EQ(rivalsTotal(), caughtUp);
}

TEST(RivalPaceTest, GainsStayWithinTheirBracketAndUnderTheCeiling) {
  struct Case {
    std::int64_t player, rival;
    int rankDistance;
    std::int64_t leastGain, mostGain;
  };
  for (const Case& c : {Case{0, 5'000, 1, 0, 0}, Case{100'000, 149'500, 1, 500, 500}, Case{100'000, 200'000, 1, 0, 0},
                        Case{500'000, 500'000, 1, 1'500, 2'500}, Case{500'000, 510'000, 1, 1'350, 2'700},
                        Case{500'000, 490'000, 1, 4'000, 6'250}, Case{500'000, 200'000, 1, 17'850, 25'725},
                        Case{1'000'000, 990'000, 10, 4'600, 7'000}, Case{1'000'000, 990'000, 21, 6'400, 10'000},
                        Case{1'000'000, 1'041'000, 1, 1'000, 1'000}}) {
    // The fixed seed repeats the same draws in each run, and a thousand of them are enough to meet
    // both ends of the bracket, so the exact least and greatest gain can be expected.
    RivalPace pace(c.player, 2, Rng(1));
    std::set<std::int64_t> gains;
    for (int i = 0; i < 1000; ++i) gains.insert(pace.NextScore(c.rival, c.rankDistance) - c.rival);
    // A draw may bring no gain at all. That zero is dropped so that the bracket's lower end shows,
    // but it stays when it is the only result, as begin() needs an element. The rival at 149'500
    // against 100'000 gains just 500 and stops at 150'000; one at 200'000 is past that and doesn't
    // move.
    if (gains.size() > 1) gains.erase(0);
    EXPECT_EQ(*gains.begin(), c.leastGain) << c.player << " against " << c.rival;
    EXPECT_EQ(*gains.rbegin(), c.mostGain) << c.player << " against " << c.rival;
  }
}

TEST_F(SeasonTest, ANewAdventureKeepsNothingAndReportsTheOld) {
  const int shopRow = StoreData::StoreDataList.Get(&StoreData::category, E_StoreCategory::Adventure_Space_2).index;
  // The daily check fills the energy to 100 first, so the 90 taken below can be paid.
  Adventure().CheckDailyReset();
  Adventure().UnlockedSpace = 2;
  Adventure().SpaceShip.Level = 4;
  Adventure().Enter({.objIdx = 1, .type = Asteroid});
  Player().SubItem(E_ItemType::Adventure_Energy, 90);
  Player().AddPurchaseRecord(shopRow);

  SkipTo(Adventure().EndDate);
  EXPECT_EQ(Count(E_ItemType::Adventure_Energy), 100);
  EXPECT_EQ(Adventure().Season, 2);
  EXPECT_FALSE(Adventure().GetAdventureObjectRecord(1));
  EXPECT_EQ(Adventure().GetEquippedPlanetWeaponCount(), 0);
  // Purchases from the adventure's own shop category are counted anew with each adventure.
  EXPECT_EQ(Player().GetPurchaseRecord(shopRow)->PurchaseCount, 0);
  // The report carries the values of the adventure that ended, space 2, ship level 4 and round 1,
  // so they have to be read before the record is renewed.
  EXPECT_THAT(analytics->last["m_gal_end"],
              IsSupersetOf(HvParameters{{"gal_lv", "2"}, {"space_lv", "4"}, {"round", 1}}));
}

TEST_F(SeasonTest, TimedObjectsAndEnergyComeBackDailyButPlanetsDoNot) {
  const AdventureObjectInfo asteroid{.objIdx = 1, .type = Asteroid};
  const AdventureObjectInfo planet{.objIdx = 2, .type = Planet, .gameLevel = 3};
  Adventure().CheckDailyReset();
  Player().SubItem(E_ItemType::Adventure_Energy, 30);
  // Clearing needs a record, which only Enter makes, so this call has no effect.
  Adventure().AdventureObjectClear(planet);
  EXPECT_FALSE(Adventure().IsClear(planet)) << "it was never entered";

  Adventure().Enter(planet);
  Adventure().Enter(asteroid);
  EXPECT_FALSE(Adventure().GetAdventureObjectRecord(1)->IsDone());
  SkipHours(1);
  // The first Enter starts the asteroid's time, and entering again after an hour finds it done.
  Adventure().Enter(asteroid);
  EXPECT_TRUE(Adventure().GetAdventureObjectRecord(1)->IsDone());
  Adventure().AdventureObjectClear(asteroid);
  Adventure().AdventureObjectClear(planet);
  EXPECT_TRUE(Adventure().IsClear(asteroid));
  EXPECT_EQ(Count(E_ItemType::Adventure_Energy), 70);

  SkipHours(24);
  Adventure().CheckDailyReset();
  EXPECT_FALSE(Adventure().IsClear(asteroid));
  // The next day's check removes the asteroid's record altogether, while the cleared planet stays
  // cleared.
  EXPECT_FALSE(Adventure().GetAdventureObjectRecord(1));
  EXPECT_TRUE(Adventure().IsClear(planet));
  EXPECT_EQ(Count(E_ItemType::Adventure_Energy), 100);
}

TEST_F(SeasonTest, PassQuestsPayOnceAPeriodUpToTheTopLevel) {
  using enum E_AdventureQuestCategory;
  constexpr auto kType = E_AdventureQuestType::Adventure_Enter_Alien;
  ReplaceRows<PassData>({{.index = 1, .group = 1, .level = 3}});
  // The first quest needs 2 entries a day for 90 points, the second 4 entries in all for 250. The
  // third belongs to another category and must not pay its 500 into the pass.
  ReplaceRows<AdventureQuestData>({{1, PASS, kType, 2, 90, 0, E_ResetType::Daily},
                                   {2, PASS, kType, 4, 250, 0, E_ResetType::Never},
                                   {3, NEXT_ADVENTURE_1, kType, 1, 500, 0, E_ResetType::Never}});
  // The daily quest is complete at the second entry and the third pays nothing more, so the pass
  // has 90. The other quest stands at 3 of 4.
  for (int i = 0; i < 3; ++i) Adventure().Enter({.objIdx = i, .type = Alien});
  EXPECT_EQ(Pass().Exp, 90);
  EXPECT_EQ(screens->toasts.size(), 1u);

  SkipHours(24);
  EXPECT_EQ(Adventure().GetQuestProgressCount(1), 0);
  // This is the fourth entry in all and pays 250; the next call is the second of the new day and
  // pays 90 again. Of the 430 points earned, 290 have gone into levels and 140 are left. The daily
  // quest comes last in the list, as the reset had taken it out.
  Adventure().CheckAdventureQuest(kType, 1);
  Adventure().CheckAdventureQuest(kType, 1);
  EXPECT_THAT(Adventure().CompleteQuestList, ElementsAre(2, 1));
  EXPECT_EQ(Pass().Level, 3);
  EXPECT_EQ(Pass().Exp, 140);
}

TEST_F(SeasonTest, ALostBossRunKeepsItsDamageAndReportsTheCrew) {
  Player().AddDigger(4, 1);
  Player().GetDigger(4)->Grade = 2;
  Adventure().EquipDigger(2, 4);
  // A digger holds one slot at a time, so moving it to slot 0 empties slot 2. The report then
  // names it as d1 and sends d3 without a value; d1_lv carries its grade.
  Adventure().EquipDigger(0, 4);
  Adventure().Enter({.objIdx = 9, .type = Boss, .gameLevel = 1});
  Player().EnterGame(E_GameMode::Adventure_Boss_A, 1, false);
  // The boss keeps a quarter of its hit points after the lost run, so the next attempt can go on
  // from there.
  run->bossHpRatio = 0.25f;
  Player().CheckClearGame(false);

  EXPECT_EQ(Adventure().GetAdventureBossRecord(9)->HpRatio, 0.25f);
  EXPECT_THAT(analytics->last["m_gal_exp_reward"],
              IsSupersetOf(HvParameters{{"d1", "4"}, {"d1_lv", "2"}, {"d3"}, {"p1"}}));
  Player().CheckClearGame(true);
  EXPECT_TRUE(Adventure().GetAdventureBossRecord(9)->IsClear);
  EXPECT_EQ(Player().GetGameLevel(E_GameMode::Adventure_Boss_A), 1);
}

TEST_F(SeasonTest, TheOfferwallGiftComesOnceADayAndNeedsATrustedClock) {
  EXPECT_TRUE(Player().CheckFreeCashDailyReward());
  EXPECT_FALSE(Player().CheckFreeCashDailyReward());
  EXPECT_EQ(Count(E_ItemType::Warp_Card), RewardData::RewardDataMap.at(402).amount);

  SkipHours(24);
  // A day has passed, so the gift would be due, but the failed request leaves the game on the
  // device's clock, which the player can set.
  platform->SetFault(ServiceId::Clock, ServiceFault::Fail);
  TimeSystem::GetGoogleTime();
  Tick();
  EXPECT_FALSE(Player().CheckFreeCashDailyReward());
}

}  // namespace
}  // namespace velkaro
