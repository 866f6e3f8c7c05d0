/*
 * Checks the ad flow from a request for a reward to its callback, along with load order, price
 * steps, banners and the interstitial decision. The fixture is itself the surface that ads are
 * shown on: ShowFullScreen keeps the closing callback, and CloseAd later calls it to say whether
 * the ad was watched to the end. Faults set on the platform make single services fail, hang or
 * answer twice. Answers to the player's requests collect in results, while popups, analytics and
 * claims show the side effects. Services answer over frames, so a test runs time between asking
 * for an ad and checking what came of it.
 */
#include "game/online/ads/AdManager.h"

#include "base/SafeFile.h"
#include "engine/scene/SceneGraph.h"
#include "game/model/player/SaveFormat.h"
#include "game/online/OnlineTest.h"
#include "game/online/ads/AdLoadScheduler.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdManagerTest : public OnlineTest, AdSurface {
 protected:
  AdManagerTest() {
    Online().ads->SetSurface(this);
    ads.InitMax();
    Tick(3);
  }

  void Request() {
    ads.ShowRewardAd(E_AdReward::InGame_Reborn, E_ResetType::Daily, [this](bool paid) { results.push_back(paid); }, "");
  }

  void CloseAd(bool watchedToEnd) {
    // These ticks let the request get as far as ShowFullScreen; without them there may be no ad to
    // close yet.
    Tick(5);
    CloseAdNow(watchedToEnd);
    Tick(5);
  }
  // Empties closeAd before calling it, so that a callback which leads to the next ad can store a
  // new one. With no ad open, the call throws std::bad_function_call.
  void CloseAdNow(bool watchedToEnd) { std::exchange(closeAd, nullptr)(watchedToEnd); }

  static int Claims() { return Player().GetAdRewardCount(E_AdReward::InGame_Reborn, E_ResetType::Daily); }

  AdManager& ads = AdManager::Instance();
  std::vector<bool> results;
  bool isBannerVisible = false;

 private:
  void ShowFullScreen(AdFormat, std::function<void(bool)> onClosed) override { closeAd = std::move(onClosed); }
  void SetBannerVisible(bool isVisible) override { isBannerVisible = isVisible; }

  std::function<void(bool)> closeAd;
};

TEST_F(AdManagerTest, AWatchedAdPaysOnceEvenIfTheServiceRepeatsItself) {
  for (ServiceId service : {ServiceId::AdLoad, ServiceId::AdShow}) platform->SetFault(service, ServiceFault::Twice);
  Request();
  CloseAd(true);
  // Runs past the watchdog's limit of about 20 seconds, so that a late second result would show.
  RunFor(25);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Claims(), 1);
  EXPECT_THAT(screens->popups, IsEmpty());
  EXPECT_EQ(Sent("analytics", "first_ecpm").size(), 1u);
  EXPECT_EQ(Sent("analytics", "m_ads_reward").at(0)["idx"], "ingame_reborn");
  EXPECT_EQ(Sent("analytics", "ad_impression").at(0)["default"], 0.0125);
}

TEST_F(AdManagerTest, NoCallbackComesOfflineAfterAnEarlyCloseOrAfterAFailedLoad) {
  platform->SetFault(ServiceId::AdLoad, ServiceFault::Fail);
  Request();
  RunFor(1);
  EXPECT_THAT(screens->popups.at(0).text, HasSubstr("204"));

  platform->SetFault(ServiceId::AdLoad, ServiceFault::None);
  Request();
  CloseAd(false);
  RunFor(25);

  platform->GetDevice().isReachable = false;
  Player().AddItem(E_ItemType::Ticket_SKip_Ads, 1);
  // Offline, even a held ticket pays nothing.
  Request();
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(screens->popups.size(), 2u);
  EXPECT_EQ(Claims(), 0);
}

TEST_F(AdManagerTest, TicketsAreSpentBeforeTheNoAdsItemIsConsidered) {
  Player().AddItem(E_ItemType::Ticket_SKip_Ads, 1);
  Player().AddItem(E_ItemType::Skip_Ads, 1);
  Request();
  // The ticket went to the first request, so this one is paid through Skip_Ads, which adds a claim
  // but no m_ads_skip event.
  Request();
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(Count(E_ItemType::Ticket_SKip_Ads), 0);
  EXPECT_EQ(Claims(), 2);
  ASSERT_EQ(Sent("analytics", "m_ads_skip").size(), 1u);
  EXPECT_EQ(Sent("analytics", "m_ads_skip")[0]["left"], "0");
}

TEST_F(AdManagerTest, WhileNothingIsSavedOnlyAnAdWhoseRewardIsSpentAtOnceIsShown) {
  // Makes sure that a file exists, so that Load meets one it cannot read and leaves the player in
  // the state where nothing is saved.
  Player().SaveNow();
  platform->SetUnreadable(platform->GetSaveStore().File(), true);
  Player().Load();
  for (const E_AdReward kept : {E_AdReward::Store_WarpCard, E_AdReward::Reward_x5, E_AdReward::CrystalEventGet}) {
    ads.ShowRewardAd(kept, E_ResetType::Daily, [this](bool paid) { results.push_back(paid); }, "");
  }
  RunFor(25);
  ASSERT_EQ(screens->popups.size(), 3u);
  EXPECT_EQ(screens->popups.back().text, Term("AlertMsg/Msg_Purchase_Unsaved"));
  EXPECT_THAT(results, IsEmpty());

  Request();
  CloseAd(true);
  // A ticket comes back with what it paid for at the next start.
  Player().AddItem(E_ItemType::Ticket_SKip_Ads, 1);
  ads.ShowRewardAd(E_AdReward::Store_WarpCard, E_ResetType::Daily, [this](bool paid) { results.push_back(paid); }, "");
  EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(AdManagerTest, AfterAFailedWriteAnAdWhoseRewardIsKeptWaitsForAWriteThatHoldsAndIsThenOnTheDiskAsItPays) {
  platform->SetReadOnly(true);
  EXPECT_FALSE(Player().SaveNow());
  const auto grantWarpCards = [this](bool paid) {
    if (paid) Player().AddItem(E_ItemType::Warp_Card, 5);
    results.push_back(paid);
  };
  ads.ShowRewardAd(E_AdReward::Store_WarpCard, E_ResetType::Daily, grantWarpCards, "");
  ASSERT_EQ(screens->popups.size(), 1u);
  EXPECT_EQ(screens->popups[0].text, Term("AlertMsg/Msg_Purchase_Unsaved"));
  screens->Accept();
  Request();
  CloseAd(true);
  EXPECT_THAT(results, ElementsAre(true)) << "a reward spent at once is had in full";
  EXPECT_FALSE(TakeErrors().empty());

  platform->SetReadOnly(false);
  // Only the read-only flag has changed and the test calls no save, so the manager itself must
  // find that writes hold again before it shows the ad.
  ads.ShowRewardAd(E_AdReward::Store_WarpCard, E_ResetType::Daily, grantWarpCards, "");
  Tick(5);
  CloseAdNow(true);
  // The reward comes in with the service's answer, before the frame that would show it.
  for (int frame = 0; frame < 60; ++frame) {
    platform->Update(1 / 60.0f);
    // Stops between the platform's update, which delivers the answer, and the engine's frame. A
    // save put off until the next frame would not be in the file read below.
    if (results.size() == 2) break;
    engine->Tick(1 / 60.0f);
  }
  EXPECT_THAT(results, ElementsAre(true, true));
  UserData onDisk = ParseUserData(SaveStore::Decode(*SafeFile::Read(platform->GetSaveStore().File())).at("UserData"));
  EXPECT_EQ(onDisk.Inventory[E_ItemType::Warp_Card], Count(E_ItemType::Warp_Card));
  EXPECT_EQ(onDisk.AdRewardRecordMap[E_AdReward::Store_WarpCard].count, 1);
}

TEST_F(AdManagerTest, AWatchdogEndsOnlyItsOwnRequest) {
  platform->SetFault(ServiceId::AdShow, ServiceFault::Fail);
  Request();
  RunFor(10);
  EXPECT_THAT(results, ElementsAre(false));

  platform->SetFault(ServiceId::AdShow, ServiceFault::Hang);
  Request();
  // The first request began 10 seconds before this one, so its watchdog, if still running, would
  // fire about 10 seconds into this wait. The second request's own limit lies between 19 and 21
  // seconds.
  RunFor(19);
  EXPECT_THAT(results, ElementsAre(false));
  RunFor(2);
  EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(AdManagerTest, TheWatchdogStandsStillWithTheGameButGivesUpASilentServiceAfterAMinute) {
  platform->SetFault(ServiceId::AdShow, ServiceFault::Hang);
  Time::SetScale(0);
  Request();
  RunFor(30);
  EXPECT_THAT(results, IsEmpty());
  // Game time stands at scale 0 throughout, so only a limit in real time can end the request: it
  // is still open after 30 seconds and given up by 61.
  RunFor(31);
  EXPECT_THAT(results, ElementsAre(false));
  Time::SetScale(1);
}

TEST_F(AdManagerTest, ACallbackMayStartTheNextRequest) {
  // The manager must be done with the first request before it calls back, so that the nested one
  // is accepted. This callback records nothing itself, so the single result belongs to the second
  // ad.
  ads.ShowRewardAd(E_AdReward::Reward_x5, E_ResetType::Never, [this](bool) { Request(); }, "");
  CloseAd(true);
  CloseAd(true);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Claims(), 1);
}

TEST_F(AdManagerTest, TheLobbyLoadsStepsAndOnlyAHigherReadyOneIsChosen) {
  AdUnits& units = ads.rewardedUnits;
  units.stepIds = {"equal", "higher"};
  PretendScene("LobbyScene");
  SceneGraph::Get().sceneLoaded.Emit();
  RunFor(1);
  // A step that is no dearer than the main unit does not displace it.
  EXPECT_EQ(units.Choose().unit, units.mainId);

  units.RecordLoad({.adUnitId = "higher", .revenue = 1});
  EXPECT_EQ(units.Choose().unit, "higher");
  EXPECT_THAT(ads.GetAllAdsPrice(), HasSubstr("Step 2: <color=red>1</color> USD"));

  Request();
  Tick();
  EXPECT_EQ(units.Choose().unit, units.mainId);
}

TEST_F(AdManagerTest, LoadsRunOneAtATimeAndOutlastASilentService) {
  auto& queue = Scene::Root().Add<AdLoadScheduler>();
  std::vector<std::string> loaded;
  // This listener takes the place of the one set before, so it must pass each event on for the
  // queue to learn that a load has ended.
  Online().ads->SetListener([&](const AdEvent& event) {
    loaded.push_back(event.info.adUnitId);
    queue.OnAdEvent(event);
  });
  platform->SetFault(ServiceId::AdLoad, ServiceFault::Hang);
  const auto silent = queue.Schedule("silent", AdFormat::Rewarded);
  // These wait behind the silent load. The second "a" adds nothing to the first, and ScheduleNow
  // brings "c" to the front, which gives c, a, b.
  for (const char* unit : {"a", "b", "c", "a"}) queue.Schedule(unit, AdFormat::Rewarded);
  queue.ScheduleNow("c", AdFormat::Rewarded);
  RunFor(1);
  platform->SetFault(ServiceId::AdLoad, ServiceFault::None);
  EXPECT_FALSE(Finish(silent.Result()).IsSuccess);
  RunFor(1);
  EXPECT_THAT(loaded, ElementsAre("c", "a", "b"));
}

TEST_F(AdManagerTest, TheBannerWaitsForProgressAndForThePopupsToClose) {
  SetProgress(0, 1, 3);
  EXPECT_FALSE(ads.IsBannerAdAvailable());
  SetProgress(0, 1, 4);
  EXPECT_TRUE(ads.IsBannerAdAvailable());

  ads.CreateBannerAds();
  // The round that leaves the banner visible comes last, because each round first expects it
  // hidden.
  for (const bool hiddenMeanwhile : {true, false}) {
    screens->ShowNotice("In the way");
    ads.ShowBannerAd();
    Tick(2);
    EXPECT_FALSE(isBannerVisible);
    if (hiddenMeanwhile) ads.HideBannerAd();
    screens->CloseAllPopup();
    Tick(2);
    EXPECT_EQ(isBannerVisible, !hiddenMeanwhile);
  }
}

TEST_F(AdManagerTest, ABannerShownOrAskedForNeverFollowsThePlayerIntoTheNextScene) {
  SetProgress(0, 1, 4);
  ads.CreateBannerAds();
  for (const bool waitsForAPopup : {false, true}) {
    if (waitsForAPopup) screens->ShowNotice("In the way");
    ads.ShowBannerAd();
    Tick(2);
    EXPECT_EQ(isBannerVisible, !waitsForAPopup);
    // The scene change must hide a banner that is shown and also drop one that still waits, or
    // closing the popup would bring it up in the new scene.
    SceneGraph::Get().sceneLoaded.Emit();
    screens->CloseAllPopup();
    Tick(2);
    EXPECT_FALSE(isBannerVisible);
  }
}

TEST_F(AdManagerTest, AnUnansweredInterstitialDecisionCountsAsNo) {
  platform->SetFault(ServiceId::AdDecision, ServiceFault::Hang);
  // The service never answers, so Finish returns only because the check has a time limit of its
  // own.
  EXPECT_FALSE(Finish(ads.CheckInterstitialAd("main_finished")));
}

}  // namespace
}  // namespace velkaro
