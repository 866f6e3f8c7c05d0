/*
 * Runs the adventure's rules on a map that has been entered and compares them with fixed numbers.
 * A test sets up its case directly, by placing the ship and the objects or by editing the season's
 * and the pass's records. What the label, the radar and the wanderers do shows only after the game
 * has run for a moment, while rules called straight on a record or a type can be read at once.
 * Tests of what lasts push the scene again and compare the new map with values kept from before.
 */
#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "game/adventure/AdventurePassRules.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/Adventure_MiniMap.h"
#include "game/adventure/Adventure_ObjectInfo.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/tables/PassData.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

class AdventureRulesTest : public AdventureTest {
 protected:
  void SetUp() override { EnterMap(); }
};

// The count is the whole two-minute spans left, plus one: 119 s gives 0 + 1 = 1, 120 s gives 1 + 1
// = 2 and 3600 s gives 30 + 1 = 31. Time already run out still costs one, as does an object not
// yet entered.
TEST_F(AdventureRulesTest, SkipTicketsAreOnePerTwoMinutesStartedAndOneMoreOnTheMark) {
  AdventureObject& asteroid = ObjectOf(Asteroid);
  EXPECT_EQ(asteroid.GetNeedSkipTicketCount(), 1);
  // The end date lives in the record of an entered object, so entering comes before the record is
  // fetched and dereferenced.
  Season().Enter(asteroid.Info());
  AdventureObjectRecord& entry = *Season().GetAdventureObjectRecord(asteroid.objIdx);
  for (const auto& [seconds, tickets] : {std::pair{1, 1}, {119, 1}, {120, 2}, {600, 6}, {3600, 31}, {-5, 1}}) {
    entry.EndDate = TimeSystem::GetCurTime().AddSeconds(seconds);
    EXPECT_EQ(asteroid.GetNeedSkipTicketCount(), tickets) << seconds << " s left";
  }
}

// A season's time left: days and hours while a whole day is left, then hours and minutes, two digits each.
TEST_F(AdventureRulesTest, ASeasonsTimeLeftReadsInDaysAndHoursThenHoursAndMinutes) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // The form changes at exactly 24 hours: 1439 minutes still read as 23h 59m, a minute more as 01d
  // 00h. In the day form the hours are what is left over, so 30 hours give 1 day and 6. Negative
  // time reads as zero.
  for (const Case& c : {Case{TimeSpan::FromHours(30), "01d 06h"}, Case{TimeSpan::FromMinutes(90), "01h 30m"},
                        Case{TimeSpan::FromHours(24), "01d 00h"}, Case{TimeSpan::FromMinutes(24 * 60 - 1), "23h 59m"},
                        Case{TimeSpan::FromDays(21), "21d 00h"}, Case{TimeSpan::FromSeconds(-5), "00h 00m"}}) {
    EXPECT_EQ(adventure::LeftTimeText(c.left), c.text);
  }
}

TEST_F(AdventureRulesTest, ObjectCodesAndReaches) {
  // The number is padded to four digits and keeps only its last four, so 12345 becomes 2345 and
  // indices 10000 apart share a code within a type. None gets the UN prefix.
  EXPECT_EQ(Adventure_ObjectInfo::GenerateObjectCode(Capsule_Special, 42), "XP-0042");
  EXPECT_EQ(Adventure_ObjectInfo::GenerateObjectCode(Boss, 12345), "BS-2345");
  EXPECT_EQ(Adventure_ObjectInfo::GenerateObjectCode(None, 7), "UN-0007");
  // Planets stand off a little, bosses more, the rest close by.
  for (const auto& [type, distance, inReach] : {std::tuple{Boss, 3.5f, true},
                                                {Planet, 3.5f, false},
                                                {Planet, 2.9f, true},
                                                {Asteroid, 2.0f, true},
                                                {Asteroid, 2.2f, false}}) {
    EXPECT_EQ(distance <= UI_Adventure::ReachOf(type), inReach) << EnumName(type);
  }
}

TEST_F(AdventureRulesTest, TheNearestObjectInReachGetsTheLabelAndWandererStops) {
  AdventureObject& alien = ObjectOf(Alien);
  // Set moving first, so that the stop seen below can only come from the label.
  alien.SetMoveEnabled(true);
  FlyTo(alien);
  game.Wait(0.5f);
  EXPECT_EQ(Screen().objInfo->GetTargetObj(), &alien);
  EXPECT_FALSE(alien.moveEnabled);
  // Twelve units off is beyond the alien's reach, which clears the label and sets the alien
  // wandering again.
  Ship().node.SetPosition(alien.node.Position() + Vec2{0, -12});
  game.Wait(0.5f);
  EXPECT_EQ(Screen().objInfo->GetTargetObj(), nullptr);
  EXPECT_TRUE(alien.moveEnabled);
}

TEST_F(AdventureRulesTest, TheLabelMovesOnToWhatTheShipIsBesideNow) {
  AdventureObject& alien = ObjectOf(Alien);
  AdventureObject& asteroid = ObjectOf(Asteroid);
  AdventureObject& planet = ObjectOf(Planet);
  alien.SetMoveEnabled(true);
  FlyTo(alien);
  ASSERT_EQ(Screen().objInfo->GetTargetObj(), &alien);
  // Straight on to the next find, never out of reach of one.
  FlyTo(asteroid);
  EXPECT_EQ(Screen().objInfo->GetTargetObj(), &asteroid);
  EXPECT_TRUE(alien.moveEnabled);
  // The find that the label names goes from the map, with another one in reach.
  planet.node.SetPosition(Ship().node.Position() + Vec2{2.5f, 0});
  // The planet, 2.5 away, is within its own reach, so switching the asteroid off must hand the
  // label over without hiding it.
  asteroid.node.SetActive(false);
  game.Wait(0.5f);
  EXPECT_EQ(Screen().objInfo->GetTargetObj(), &planet);
  EXPECT_TRUE(Screen().objInfo->node.IsActiveSelf());
}

// Parked beside a planet, the ship keeps its label while a wanderer passes nearer, within the wanderer's own reach or
// just outside it; the label moves on only once the planet has gone.
TEST_F(AdventureRulesTest, ALabelStaysOnWhatItNamesWhileAWandererPassesNearer) {
  AdventureObject& planet = ObjectOf(Planet);
  AdventureObject& alien = ObjectOf(Alien);
  alien.SetMoveEnabled(false);
  // 2.8 is just inside a planet's reach, which covers at least 2.9, and leaves room for the alien
  // to come nearer on the other side.
  Ship().node.SetPosition(planet.node.Position() + Vec2{0, -2.8f});
  game.Wait(0.5f);
  ASSERT_EQ(Screen().objInfo->GetTargetObj(), &planet);
  // 1.5 comes last on purpose: it leaves the alien within its own reach, ready to take the label
  // when the planet goes.
  for (const float beside : {2.2f, 1.5f}) {
    alien.node.SetPosition(Ship().node.Position() + Vec2{beside, 0});
    game.Wait(0.5f);
    EXPECT_EQ(Screen().objInfo->GetTargetObj(), &planet) << beside;
    EXPECT_TRUE(Screen().objInfo->node.IsActiveSelf()) << beside;
  }
  planet.node.SetActive(false);
  game.Wait(0.5f);
  EXPECT_EQ(Screen().objInfo->GetTargetObj(), &alien);
}

// The ship flies past a boss to a find less than the boss's reach from it, by itself as a bay's tap sends it and by the
// player's steering: the boss takes the label on the way, and the find takes it from the boss once the ship is there.
TEST_F(AdventureRulesTest, AFindTheShipFliesToTakesTheLabelFromABossPassedOnTheWay) {
  AdventureObject& boss = ObjectOf(Boss);
  AdventureObject& asteroid = ObjectOf(Asteroid);
  constexpr Vec2 kStart{-6, -29};
  constexpr Vec2 kFind{3, -29};
  struct Way {
    const char* name;
    std::function<void()> start;
    std::function<bool()> isThere;
  };
  const Way ways[] = {
      {"by itself", [&] { Ship().StartAutoMovement(asteroid.node); }, [] { return !Ship().IsAutoMoving(); }},
      {"by hand", [] { Input::Get().KeyDown(Input::Key::Right); },
       [] { return Ship().node.Position().x >= kFind.x - 0.3f; }}};
  for (const Way& way : ways) {
    boss.SetMoveEnabled(false);
    boss.node.SetPosition({0, -28});
    asteroid.node.SetPosition(kFind);
    ASSERT_LT(Distance(boss.node.Position(), kFind), UI_Adventure::ReachOf(Boss));
    // Starting about 6 from the boss and 9 from the find clears any label, including the one left
    // by the way before.
    Ship().node.SetPosition(kStart);
    game.Wait(0.5f);
    ASSERT_EQ(Screen().objInfo->GetTargetObj(), nullptr) << way.name;
    bool bossNamed = false;
    way.start();
    game.WaitUntil(
        [&] {
          // Sampled at each check and kept once true, because the boss has lost the label again by
          // the time the flight is over.
          bossNamed |= Screen().objInfo->GetTargetObj() == &boss;
          return way.isThere();
        },
        "the find");
    // Without the release, steering by hand would push the ship on past the find during the wait.
    Input::Get().KeyUp(Input::Key::Right);
    game.Wait(0.5f);
    EXPECT_TRUE(bossNamed) << way.name;
    EXPECT_LT(Distance(Ship().node.Position(), kFind), UI_Adventure::ReachOf(Asteroid)) << way.name;
    EXPECT_EQ(Screen().objInfo->GetTargetObj(), &asteroid) << way.name;
    EXPECT_TRUE(Screen().objInfo->node.IsActiveSelf()) << way.name;
  }
}

// Wanderers keep their waypoints and legs out of the middle square; a range that leaves fewer than five points gets
// the eight fixed ones after those drawn. An alien being explored and a defeated boss stay where they were left.
TEST_F(AdventureRulesTest, WanderersKeepOutOfTheMiddleAndTheExploredAndDefeatedStayPut) {
  EXPECT_TRUE(AdventureMoveObject::IsInCenterArea({7.5f, -7.5f}));
  EXPECT_FALSE(AdventureMoveObject::IsInCenterArea({7.6f, 0}));
  // Both ends lie outside the middle, but the straight leg between them crosses it.
  EXPECT_FALSE(AdventureMoveObject::IsPathSafe({-20, 0}, {20, 0}));
  EXPECT_TRUE(AdventureMoveObject::IsPathSafe({-20, 20}, {20, 20}));
  auto& alien = ObjectOf(Alien).node.Get<AdventureMoveObject>();
  for (const Vec2 point : alien.SafePositions()) EXPECT_FALSE(AdventureMoveObject::IsInCenterArea(point));

  auto& boss = ObjectOf(Boss).node.Get<AdventureMoveObject>();
  const float range = boss.moveRangeX;
  // Only 0.002 beyond the middle's edge at 7.5, so hardly a drawn point can lie outside it and the
  // fixed ones are needed.
  boss.moveRangeX = boss.moveRangeY = 7.502f;
  boss.GenerateSafePositions();
  const std::vector<Vec2> fixed{{-30, -30}, {30, -30}, {-30, 30}, {30, 30}, {-45, 0}, {45, 0}, {0, -45}, {0, 45}};
  const std::vector<Vec2>& points = boss.SafePositions();
  // Must hold before the subtraction below, which is unsigned and would wrap round if there were
  // fewer than eight points.
  ASSERT_GE(points.size(), fixed.size());
  EXPECT_LT(points.size() - fixed.size(), 5u);
  // Only the last eight are compared, as the number of points drawn ahead of them can vary from 0
  // to 4.
  EXPECT_EQ(std::vector<Vec2>(points.end() - std::ssize(fixed), points.end()), fixed);
  boss.moveRangeX = boss.moveRangeY = range;

  Season().Enter(alien.Info());
  const Vec2 alienAt = Season().GetAdventureObjectRecord(alien.objIdx)->LastPosition;
  Season().Enter(boss.Info());
  AdventureBossRecord& defeated = *Season().GetAdventureBossRecord(boss.objIdx);
  defeated.IsClear = true;
  defeated.LastPosition = {25, -25};
  // Indices are kept across the scene change and the objects looked up again by them, so that no
  // reference from the earlier map is used.
  const int alienIdx = alien.objIdx, bossIdx = boss.objIdx;
  SceneStackManager::Instance().PushScene(kAdventureScene, true);
  game.WaitUntil([] { return Manager() && Manager()->IsPrepared(); }, "the map again");
  // Gives a wanderer time to leave its place, so that the exact positions below prove that neither
  // moved.
  game.Wait(2);
  EXPECT_EQ(Map().GetAdventureObject(alienIdx)->node.Position(), alienAt);
  EXPECT_EQ(Map().GetAdventureObject(bossIdx)->node.Position(), Vec2(25, -25));
}

// An asteroid gets no dot at all, whereas a planet's dot stays in being beyond 40 and is only
// switched off, so it can still be fetched at 41.
TEST_F(AdventureRulesTest, TheRadarShowsWanderersPlanetsAndBossesWithinForty) {
  Adventure_MiniMap& radar = *Screen().miniMap;
  AdventureObject& planet = ObjectOf(Planet);
  ASSERT_NE(radar.DotOf(planet), nullptr);
  EXPECT_EQ(radar.DotOf(ObjectOf(Asteroid)), nullptr);
  EXPECT_EQ(Adventure_MiniMap::GetObjectColor(ObjectOf(Alien_Special)), Adventure_MiniMap::specialColor);
  Ship().node.SetPosition(planet.node.Position() + Vec2{39, 0});
  game.Tick(2);
  EXPECT_TRUE(radar.DotOf(planet)->IsActiveSelf());
  Ship().node.SetPosition(planet.node.Position() + Vec2{41, 0});
  game.Tick(2);
  EXPECT_FALSE(radar.DotOf(planet)->IsActiveSelf());
}

TEST_F(AdventureRulesTest, TheDaysSpecialFindsAreFewAndStayTheSameAllDay) {
  const auto shown = [] {
    std::vector<int> specials;
    for (const Ref<AdventureObject>& obj : Map().objects) {
      // Special asteroids can be on the map's list while inactive; only the active ones count as
      // the day's finds.
      if (obj->type == Asteroid_Special && obj->node.IsActiveSelf()) specials.push_back(obj->objIdx);
    }
    return specials;
  };
  const std::vector<int> first = shown();
  EXPECT_EQ(first.size(), AdventureMap::kDailyAsteroidSpecials);
  SceneStackManager::Instance().PushScene(kAdventureScene, true);
  game.WaitUntil([] { return Manager() && Manager()->IsPrepared(); }, "the map again");
  game.Wait(0.3f);
  EXPECT_EQ(shown(), first);
}

class PassRulesTest : public AdventureRulesTest {
 protected:
  /// Ad-marked free rewards at levels 5 and 9 only, and the pass at level 12.
  AdventurePassRecord& Pass() {
    // Each call sets the level back to 12, so a test calls this once and makes its own changes
    // through the reference.
    AdventurePassRecord& pass = *GameRoot::UDS().GetAdventurePassRecord();
    pass.Level = 12;
    return pass;
  }
  static bool AdMarked(int level) {
    const PassData* row = PassData::PassDataList.Find(&PassData::level, level);
    // A level without a row in the table counts as not ad-marked.
    return row && row->price_type_n == E_PriceType::Ad;
  }
};

TEST_F(PassRulesTest, AnAdTakesItsRewardWithTheFreeOnesUpToTheNextAd) {
  // Pins the table rows that the counts below rest on. Before the ad come levels 1 to 4; with it
  // come 5 to 9, stopping short of the next ad at 10 although the pass stands at 12.
  ASSERT_TRUE(AdMarked(5) && AdMarked(10) && !AdMarked(9));
  AdventurePassRecord& pass = Pass();
  EXPECT_EQ(adventure::FirstOpenAdLevel(pass), 5);
  EXPECT_EQ(adventure::TakePassRewards(pass, E_PassRewardRecieveType::BEFORE_AD).size(), 4);
  EXPECT_THAT(pass.RecievedRewards_N, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(adventure::TakePassRewards(pass, E_PassRewardRecieveType::WITH_AD).size(), 5);
  EXPECT_THAT(pass.RecievedRewards_N, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(adventure::FirstOpenAdLevel(pass), 10);
  // The Elite track is not held, so taking free rewards leaves its list untouched.
  EXPECT_TRUE(pass.RecievedRewards_E.empty());
}

TEST_F(PassRulesTest, ABoughtTrackTakesEveryRewardAtOnceAdsIncluded) {
  AdventurePassRecord& pass = Pass();
  pass.PassPurchaseType = E_PassPurchaseType::Elite;
  // Setting the type adds no levels, so ten are added here, making 22. Two tracks, free and Elite,
  // at 22 levels give the 44 rewards.
  pass.Level += 10;
  EXPECT_EQ(adventure::TakePassRewards(pass, E_PassRewardRecieveType::ALL).size(), 44);
  EXPECT_FALSE(adventure::HasPassReward(pass));
  // Taken rewards are recorded in the pass, so a second call finds nothing and grants nothing
  // twice.
  EXPECT_TRUE(adventure::TakePassRewards(pass, E_PassRewardRecieveType::ALL).empty());
}

}  // namespace
}  // namespace velkaro
