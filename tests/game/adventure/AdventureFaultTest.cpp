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

// A job that is done while its card is open turns to CLEAR in the card's own size, so that nothing jumps: the picture
// grows into the room that the digger's bar held and stands between the code and the rewards, with no empty band.
TEST_F(AdventureFaultTest, AJobsCardKeepsItsSizeAsItTurnsToClear) {
  EnterMap();
  AdventureObject& rock = ObjectOf(Asteroid);
  Season().Enter(rock.Info());
  Season().GetAdventureObjectRecord(rock.objIdx)->EndDate = TimeSystem::GetCurTime().AddSeconds(3);
  FlyTo(rock);
  OpenLabel();
  const auto& popup =
      dynamic_cast<AdventureObjectInfoPopup&>(*PopupManager::Instance().GetPopup("PopupSpaceAdventure_View"));
  const RectTransform& window = *popup.node.Find("Window")->GetRect();
  ASSERT_FALSE(popup.clear->IsActiveSelf());
  const Vec2 exploring = window.Size();
  game.Wait(4);
  ASSERT_TRUE(popup.clear->IsActiveSelf());
  EXPECT_FALSE(popup.infoContainer->IsActiveSelf());
  EXPECT_EQ(window.Size(), exploring);
  const Rect picture = popup.objectImage->node.GetRect()->Bounds();
  const float above = popup.codeText->node.GetRect()->Bounds().min.y - picture.max.y;
  const float below = picture.min.y - popup.randomRewardContainer->GetRect()->Bounds().max.y;
  // Below it the card's gaps around the boss's notes and the rows, both empty, and no more.
  constexpr float kGap = 14;
  EXPECT_LE(below, above + 2 * kGap) << above << " above the picture and " << below << " below it";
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

// Start refuses in order, energy first, then a boss's planet, then the bays, each with its own word or popup, and
// spends nothing; with exactly its cost it starts and leaves none. It looks grey wherever its tap can only refuse, and
// bright where it starts or offers more energy; a boss is bright once a planet is won.
TEST_F(AdventureFaultTest, StartRefusesEnergyFirstThenTheBossThenTheBaysAndSpendsNothing) {
  EnterMap();
  struct Case {
    E_AdventureObjectType type;
    int energyShort;
    bool adUsed, baysFull;
    const char* answer;  // a popup's key, an alert's term, or nothing for a start
    bool grey;
  };
  const Case cases[] = {
      {Asteroid, 1, false, false, "PopupSelect_AdventureEnergy", false},
      {Boss, 1, false, false, "PopupSelect_AdventureEnergy", true},
      {Boss, 0, false, false, "AlertMsg/Msg_Adventure_Enter_Boss_Condition", true},
      {Asteroid, 0, false, true, "AlertMsg/Msg_Adventure_Full", true},
      {Asteroid, 1, true, false, "Popup/PopupSelect_AdEnergy_Title", true},
      {Asteroid, 0, true, false, nullptr, false},
  };
  UserDataSystem& player = GameRoot::UDS();
  for (const Case& c : cases) {
    AdventureObject& obj = ObjectOf(c.type);
    const std::string what = fmt::format("{} short {} full {}", obj.type, c.energyShort, c.baysFull);
    Season().AdventureObjectRecords.clear();
    if (c.baysFull) {
      Season().Enter(ObjectOf(Capsule).Info());
      Season().Enter(ObjectOf(Satellite).Info());
    }
    if (c.adUsed && player.GetAdRewardCount(E_AdReward::RechargeAdventureEnergy, E_ResetType::Daily) == 0) {
      player.AddAdRewardRecord(E_AdReward::RechargeAdventureEnergy, E_ResetType::Daily);
    }
    const int cost = obj.GetObjectData()->cost;
    player.SubItem(E_ItemType::Adventure_Energy, player.GetItemCount(E_ItemType::Adventure_Energy));
    player.AddItem(E_ItemType::Adventure_Energy, cost - c.energyShort);
    auto& popup = PopupManager::Instance().Add<AdventureObjectInfoPopup>("PopupSpaceAdventure_View");
    popup.SetTargetObj(obj);
    game.Wait(1);
    EXPECT_EQ(popup.startButton->node.grey, c.grey) << what;
    popup.OnClickStart();
    game.Wait(0.5f);
    const BigNumber left = player.GetItemCount(E_ItemType::Adventure_Energy);
    if (!c.answer) {
      EXPECT_EQ(left, BigNumber(0)) << what;
      EXPECT_NE(Season().GetAdventureObjectRecord(obj.objIdx), nullptr) << what;
    } else {
      EXPECT_EQ(left, BigNumber(cost - c.energyShort)) << what;
      const std::string answer = c.answer;
      if (answer.find('/') == std::string::npos) {
        EXPECT_TRUE(PopupManager::Instance().IsShowDialog(answer)) << what;
      } else {
        const std::string words = Term(answer);
        game.Run(fmt::format("wait-for PopupAlert\n expect-text {}", words.substr(0, words.find('\n'))));
      }
    }
    PopupManager::Instance().CloseAllPopup();
    game.Wait(1);
  }
  WonPlanet();
  player.AddItem(E_ItemType::Adventure_Energy, ObjectOf(Boss).GetObjectData()->cost);
  auto& boss = PopupManager::Instance().Add<AdventureObjectInfoPopup>("PopupSpaceAdventure_View");
  boss.SetTargetObj(ObjectOf(Boss));
  game.Wait(1);
  EXPECT_FALSE(boss.startButton->node.grey);
}

// Eleven minutes and more left need six tickets. Five are not enough: the ticket ad's popup comes while the day's ad is
// unused, then the lack of tickets is said; neither spends one, and the skip's count follows what is held.
TEST_F(AdventureFaultTest, ASkipShortOfTicketsOffersTheAdOnceADayAndSpendsNothing) {
  EnterMap();
  UserDataSystem& player = GameRoot::UDS();
  AdventureObject& rock = ObjectOf(Asteroid);
  Season().Enter(rock.Info());
  Season().GetAdventureObjectRecord(rock.objIdx)->EndDate = TimeSystem::GetCurTime().AddSeconds(700);
  player.SubItem(E_ItemType::Ticket_SKip_Adventure, player.GetItemCount(E_ItemType::Ticket_SKip_Adventure));
  auto& popup = PopupManager::Instance().Add<AdventureObjectInfoPopup>("PopupSpaceAdventure_View");
  popup.SetTargetObj(rock);
  game.Wait(1);
  EXPECT_EQ(popup.skipButtonText->Text(), "x6");
  player.AddItem(E_ItemType::Ticket_SKip_Adventure, 5);
  popup.UpdateMyTicketCount();
  EXPECT_EQ(popup.skipButtonText->Text(), "5/6");
  for (const char* answer : {"PopupSelect_Skip", "PopupAlert"}) {
    popup.OnClickSkip();
    game.Run(fmt::format("wait-for {}", answer));
    EXPECT_EQ(player.GetItemCount(E_ItemType::Ticket_SKip_Adventure), BigNumber(5)) << answer;
    EXPECT_FALSE(Season().GetAdventureObjectRecord(rock.objIdx)->IsDone()) << answer;
    player.AddAdRewardRecord(E_AdReward::SkipAdventureTicket, E_ResetType::Daily);
    PopupManager::Instance().GetFrontPopup()->OnClickClose();
    game.Run(fmt::format("wait-gone {}", answer));
  }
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
