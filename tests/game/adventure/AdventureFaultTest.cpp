#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "game/adventure/AdventureMaps.h"
#include "game/adventure/AdventureObjectInfoPopup.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/tables/AdventureQuestData.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

class AdventureFaultTest : public AdventureTest {
 protected:
  /// A planet whose run has been won, waiting to be claimed.
  AdventureObject& WonPlanet() {
    AdventureObject& planet = ObjectOf(Planet);
    Season().Enter(planet.Info());
    Season().GetAdventurePlanetRecord(planet.objIdx)->IsClear = true;
    return planet;
  }

  static int Progress(E_AdventureQuestCategory category, E_AdventureQuestType type) {
    for (const AdventureQuestData& row : AdventureQuestData::AdventureQuestDataList) {
      if (row.category == category && row.type == type) return Season().GetQuestProgressCount(row.index);
    }
    throw std::runtime_error("no such quest");
  }
};

// The planet is claimed for the season as its reward is paid; its count must not wait for the popup.
TEST_F(AdventureFaultTest, AClaimedPlanetIsCountedAndSavedWithItsReward) {
  EnterMap();
  AdventureObject& planet = WonPlanet();
  const AdventureObjectInfo info = planet.Info();
  FlyTo(planet);
  OpenLabel();
  game.Run("wait-tap Btn_Reward\n wait-for PopupRewardReceive");
  EXPECT_EQ(Progress(E_AdventureQuestCategory::NEXT_ADVENTURE_1, E_AdventureQuestType::Adventure_Clear_Planet), 1);
  game.Restart();
  game.WaitForHome();
  EXPECT_TRUE(Season().IsClear(info));
  EXPECT_EQ(Progress(E_AdventureQuestCategory::NEXT_ADVENTURE_1, E_AdventureQuestType::Adventure_Clear_Planet), 1);
}

// The dialogue box lives in the popup while it explains it; the player may close that popup at any line.
TEST_F(AdventureFaultTest, TheWalkThroughSurvivesItsPopupBeingClosedAndGivesTheShipBack) {
  EnterMap(true);
  const Ref<Node> box = Screen().adventureTutorialContainer;
  game.Run(
      "wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext"
      "\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-gone AdventureTutorial");
  game.Run("wait-for PopupMoveGuide\n wait-tap Btn_Close\n wait-gone PopupMoveGuide");
  FlyTo(*Map().FirstTargetObject());
  for (int i = 0; i < 4; ++i) game.Run("wait-tap Btn_TutorialNext");
  OpenLabel();
  ASSERT_TRUE(box->IsWithin(PopupManager::Instance().GetPopup("PopupSpaceAdventure_View")->node));
  game.Run("back\n wait-gone PopupSpaceAdventure_View");
  ASSERT_TRUE(box) << "the box went with the popup";
  EXPECT_FALSE(box->IsWithin(PopupManager::Instance().GetPopupCanvas()));
  FinishWalkThrough();
  EXPECT_FALSE(Screen().IsFirstEnterTutorial());
  EXPECT_TRUE(Ship().IsDragEnabled());
  EXPECT_TRUE(Screen().exitButton->IsActive());
}

// A tap while a line types shows the whole line at once, and it stays whole until the next tap moves on.
TEST_F(AdventureFaultTest, ATapWhileALineTypesShowsItWholeAndTheNextTapMovesOn) {
  EnterMap(true);
  const Adventure_Tutorial& box = *Screen().adventureTutorial;
  const Label& line = *box.lineText;
  ASSERT_TRUE(box.IsTyping());
  const std::string first = line.Text();
  game.Run("tap Btn_TutorialNext\n wait 1");
  EXPECT_FALSE(box.IsTyping());
  EXPECT_EQ(line.Text(), first);
  EXPECT_EQ(line.visibleCharacters, std::nullopt) << "the line stopped where it was tapped";
  game.Run("tap Btn_TutorialNext\n wait 0.2");
  EXPECT_NE(line.Text(), first);
  EXPECT_TRUE(box.IsTyping());
}

// The bar of a job under way runs down with the time that is left, over the whole of its time.
TEST_F(AdventureFaultTest, AJobsBarRunsDownWithItsTimeLeft) {
  EnterMap();
  AdventureObject& rock = ObjectOf(Asteroid);
  Season().Enter(rock.Info());
  AdventureObjectRecord& job = *Season().GetAdventureObjectRecord(rock.objIdx);
  const double total = (job.EndDate - job.StartDate).TotalSeconds();
  job.StartDate = job.StartDate.AddSeconds(-total / 4);
  job.EndDate = job.EndDate.AddSeconds(-total / 4);
  FlyTo(rock);
  OpenLabel();
  const Slider& bar =
      *dynamic_cast<AdventureObjectInfoPopup&>(*PopupManager::Instance().GetPopup("PopupSpaceAdventure_View")).progress;
  const float early = bar.Value();
  EXPECT_NEAR(early, 0.75f, 0.05f);
  game.Wait(3);
  EXPECT_LT(bar.Value(), early);
}

// A job's time counts in minutes, two hours reading 120:00 rather than with hours before them; and a clock set back
// before the job began reads as a job not begun, never as less than nothing.
TEST_F(AdventureFaultTest, AJobsTimeCountsInMinutesAndItsShareHoldsWithinItsEndsWhenTheClockGoesBack) {
  EnterMap();
  AdventureObject& rock = ObjectOf(Asteroid);
  Season().Enter(rock.Info());
  AdventureObjectRecord& job = *Season().GetAdventureObjectRecord(rock.objIdx);
  const DateTime now = TimeSystem::GetCurTime();
  job.StartDate = now.AddSeconds(-30 * 60);
  job.EndDate = now.AddSeconds(90 * 60);
  Screen().CheckObjectProgress();
  FlyTo(rock);
  OpenLabel();
  const auto& popup =
      dynamic_cast<AdventureObjectInfoPopup&>(*PopupManager::Instance().GetPopup("PopupSpaceAdventure_View"));
  const Adventure_ObjectProgressInfo& row = *Screen().objectProgressInfoList.front();
  const auto ninetyMinutes = testing::MatchesRegex("(89:5[0-9]|90:00)");
  EXPECT_THAT(rock.leftTime->leftTimeText->PlainText(), ninetyMinutes);
  EXPECT_THAT(popup.progressText->PlainText(), ninetyMinutes);
  EXPECT_EQ(row.objectProgressText->PlainText(), "25%");

  game.Run("skip-time -3\n wait 1.5");
  EXPECT_EQ(row.objectProgressText->PlainText(), "0%");
  EXPECT_FLOAT_EQ(row.objectProgress->Value(), 0);
  EXPECT_FLOAT_EQ(popup.progress->Value(), 1);
  EXPECT_THAT(popup.progressText->PlainText(), testing::MatchesRegex("(269:5[0-9]|270:00)"));
}

// What a popup does once it closes must not reach for a map that has been left.
TEST_F(AdventureFaultTest, AClaimPopupClosedAfterTheMapIsLeftFindsNoManager) {
  EnterMap();
  AdventureObject& planet = WonPlanet();
  FlyTo(planet);
  OpenLabel();
  game.Run("wait-tap Btn_Reward\n wait-for PopupRewardReceive");
  SceneStackManager::Instance().PushScene(kLobbyScene, true);
  game.Run("wait-for LobbyScene\n wait 0.5");
  EXPECT_EQ(AdventureManager::Instance(), nullptr);
  PopupManager::Instance().CloseAllPopup();
  game.Run("wait-gone PopupRewardReceive\n wait 1");
}

// Whatever a run fails to load on, the cover comes off and the ship flies again.
TEST_F(AdventureFaultTest, ARunThatCannotBeLoadedTakesTheCoverDownAndGivesTheShipBack) {
  EnterMap();
  AdventureObject& planet = ObjectOf(Planet);
  // A mode with no pictures of its own, on which the run's loading fails.
  planet.node.Get<AdventureModeInfo>().Remove();
  game.Tick();
  planet.node.Add<AdventureModeInfo>(E_GameMode::None, 1);
  FlyTo(planet);
  OpenLabel();
  game.Run("allow-errors\n wait-tap Btn_Start\n wait 2\n expect-error The run could not be loaded");
  EXPECT_EQ(Scene::Name(), kAdventureScene);
  EXPECT_FALSE(PopupManager::Instance().IsShowTransition());
  EXPECT_TRUE(PopupManager::Instance().IsEmpty());
  const Vec2 from = Ship().node.Position();
  Input::Get().KeyDown(Input::Key::Left);
  game.Wait(0.5f);
  Input::Get().KeyUp(Input::Key::Left);
  game.Tick();
  EXPECT_LT(Ship().node.Position().x, from.x - 0.5f);
}

// The day may turn while the cover comes down for a planet's run. The map's new-day alert, whose road leads home, must
// not come up over the run: a tap on it would end the run without a result.
TEST_F(AdventureFaultTest, TheDayTurningAsARunStartsLeavesTheRunAlone) {
  EnterMap();
  FlyTo(ObjectOf(Planet));
  OpenLabel();
  game.Run("wait-tap Btn_Start");
  ASSERT_TRUE(PopupManager::Instance().IsShowTransition());
  game.Run("skip-time 24\n wait-for InGameScene\n wait 3");
  EXPECT_FALSE(PopupManager::Instance().IsShowDialog("PopupAlert"));
  EXPECT_EQ(Scene::Name(), kInGameScene);
}

// The map's banner is up when a purchase ends the banners or the connection drops. Whatever road leaves the map,
// the banner must not stay on over the next screen, where it lies on the bottom buttons.
TEST_F(AdventureFaultTest, TheMapsBannerGoesWithItOnEveryRoadOnceBannersHaveEnded) {
  struct Road {
    const char* name;
    /// Offline, or else a purchase for money, which ends the banners for good.
    bool dropsConnection;
    /// From the popup of a planet in reach.
    bool fromPlanet;
    const char* script;
  };
  const Road roads[] = {
      {"home", false, false, "wait-tap Btn_Exit\n wait-tap Btn_Positive\n wait-for LobbyScene"},
      {"a new day", true, false, "skip-time 24\n wait-for PopupAlert 5\n wait-tap Btn_Positive\n wait-for LobbyScene"},
      {"a planet run", false, true, "wait-tap Btn_Start\n wait-for InGameScene"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    game.Run("online");
    GameRoot::UDS().GetUD().IsClaimedFirstPurchaseReward = false;
    EnterMap();
    ASSERT_TRUE(game.IsThere("AdBanner"));
    if (road.fromPlanet) {
      FlyTo(ObjectOf(Planet));
      OpenLabel();
    }
    if (road.dropsConnection) {
      game.Run("offline");
    } else {
      GameRoot::UDS().GetUD().IsClaimedFirstPurchaseReward = true;
    }
    game.Run(road.script);
    game.Wait(1);
    EXPECT_FALSE(game.IsThere("AdBanner"));
    SceneStackManager::Instance().PushScene(kLobbyScene, true);
    game.Run("wait-for LobbyScene");
  }
}

}  // namespace
}  // namespace velkaro
