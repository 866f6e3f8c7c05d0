// The online services and their screens, in the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/SendLog.h"
#include "game/online/ads/AdManager.h"
#include "game/online/ads/BannerAdFrame.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shop/ShopItem_Root.h"
#include "game/widgets/Theme.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

// The Driver member is built before the constructor body runs, so each test owns a game that
// already stands in the lobby, with its start events sent.
class OnlineGameTest : public testing::Test {
 protected:
  OnlineGameTest() { game.WaitForLobby(); }

  /// What a service has received, by event.
  std::vector<Json> Events(const std::string& service) {
    // The event log holds one JSON object to a line and is kept in the order of arrival, which the
    // tests rely on when they index or compare it. A service without a log file gives an empty
    // list, since the first getline fails.
    std::vector<Json> events;
    std::ifstream file(game.GetPlatform().DataFolder() / "events" / (service + ".jsonl"));
    for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
    // The customer_user_id entries are dropped so that the positions and name lists the tests
    // compare hold the remaining events alone.
    std::erase_if(events, [](const Json& event) { return event["event"] == "customer_user_id"; });
    return events;
  }

  /// Packages cost money, not crystals, for a player who holds a skip-ad ticket.
  void BecomePayingPlayer() {
    // Popups that came up during the wait are closed, so the test's own popup is the one its taps
    // reach.
    game.Run("progress 0 1 5\n give Ticket_SKip_Ads 1\n wait 2");
    PopupManager::Instance().CloseAllPopup();
  }

  Driver game;
};

TEST_F(OnlineGameTest, TheEventsOfAFirstStartReachBothSinksOnceAndInOrder) {
  // The three values separate the cases of the conversion: 0 must survive, -1 stands for unset and
  // becomes an empty string, and -0.5 shows that other negative numbers are sent as they are.
  Const::SendLog("probe", {{"zero", 0}, {"unset", -1}, {"share", -0.5}}, false, false);
  game.Wait(1);
  const std::vector<Json> analytics = Events("analytics");
  const std::vector<Json> attribution = Events("attribution");

  for (const std::vector<Json>& events : {analytics, attribution}) {
    std::vector<std::string> names;
    for (const Json& event : events) names.push_back(event["event"]);
    // The probe is this test's own event and is checked apart, so it must not count among the
    // start events.
    std::erase(names, "probe");
    EXPECT_THAT(names, ElementsAre("install", "launch", "first_ecpm"));
  }
  EXPECT_EQ(JsonText(analytics.at(1)["parameters"]),
            R"({"ads_count":0,"inapp_count":0,"chapter":0,"stage":1,"lv":1,"no_ads":0})");
  // The attribution service gets its numbers as text, so stage is "1" here and a plain 1 in the
  // analytics entry.
  EXPECT_EQ(attribution.at(1)["parameters"]["stage"], "1");

  const auto probeOf = [](const std::vector<Json>& events) {
    return JsonText(
        std::ranges::find_if(events, [](const Json& e) { return e["event"] == "probe"; })->at("parameters"));
  };
  EXPECT_EQ(probeOf(analytics), R"({"zero":0,"unset":"","share":-0.5})");
  EXPECT_EQ(probeOf(attribution), R"({"zero":"0","unset":"","share":"-0.5"})");
}

TEST_F(OnlineGameTest, OptionsLastThroughARestart) {
  // Music and vibration are switched while sound effects are left alone, so the checks below also
  // show that the toggles are stored apart. The language is read from the reopened settings popup
  // after the restart.
  game.Run(R"(wait-tap Btn_Setting
              wait-tap Toggle_Bgm
              wait-tap Toggle_Vibe
              wait-tap Btn_Language
              wait-tap Btn_Language_3
              restart
              wait-for LobbyScene
              wait-tap Btn_Setting
              wait 1
              expect-text 繁體中文)");
  EXPECT_FALSE(SoundManager::Instance().IsBgmOn());
  EXPECT_TRUE(SoundManager::Instance().IsSfxOn());
  EXPECT_FALSE(game.GetPlatform().GetHaptics().isEnabled);
}

TEST_F(OnlineGameTest, AFailedReviewFallsBackToTheStorePage) {
  // The review call never answers, so the popup can close only if the wait for it is given up.
  game.Run("fault Review Hang\n open-popup PopupReview\n wait-tap Btn_Rate\n wait-gone PopupReview");
  EXPECT_THAT(game.GetPlatform().OpenedLinks(), ElementsAre("market://details?id=velkaro"));
  EXPECT_EQ(Events("links").at(0)["parameters"]["address"], "market://details?id=velkaro");
  std::vector<std::string> appStates;
  for (const Json& event : Events("ad_advisor")) appStates.push_back(event["event"]);
  // Opening the store page sends the game to the background and back, and the ad advisor must hear
  // of each change once.
  EXPECT_THAT(appStates, ElementsAre("background", "foreground"));
  // The rating counts as given although the review itself failed, and the loading cover must not
  // stay behind.
  EXPECT_EQ(Prefs().GetInt("rate"), 1);
  EXPECT_FALSE(PopupManager::Instance().IsShowLoading());
}

TEST_F(OnlineGameTest, ThePackageUnderTheLackPopupCoversTheShortfall) {
  BecomePayingPlayer();
  PopupManager::Instance().ShowLackItemPopup(E_ItemType::Coin_A, 1000);
  game.Run("wait 1\n expect-text $1.99\n tap PopupLackItem/Btn_Buy\n wait-gone PopupLackItem");
  // The package may hold more than was lacking, so the count is compared with at least 1000.
  EXPECT_TRUE(GameRoot::UDS().GetItemCount(E_ItemType::Coin_A) >= 1000);
}

TEST_F(OnlineGameTest, BuyingTheOfferOnTheBannerRemovesIt) {
  BecomePayingPlayer();
  bool isFrameRemoved = false;
  Node& canvas = ui::Canvas(PopupManager::kCanvasOrder - 2).AddTo(Scene::Root());
  Instantiate<BannerAdFrame>("BannerAdFrame", canvas).onBannerRemoved.Add([&] { isFrameRemoved = true; });
  AdManager::Instance().CreateBannerAds();
  AdManager::Instance().ShowBannerAd();

  // Closing the offer without buying must leave the banner up and the listener uncalled. The
  // second pass buys, closes the reward popup and then expects both to change.
  game.Run("wait-tap Btn_RemoveBanner\n wait-tap PopupRemoveBanner/Btn_Close\n wait 1\n wait-for AdBanner 0");
  EXPECT_FALSE(isFrameRemoved);
  game.Run("tap Btn_RemoveBanner\n wait-tap PopupRemoveBanner/Btn_Buy");
  game.Run("wait-tap PopupRewardReceive/Btn_Close\n wait-gone AdBanner 2");
  EXPECT_TRUE(isFrameRemoved);
}

TEST_F(OnlineGameTest, EveryStoreRowOfTheShopHasItsCardAndEveryRecommendedOneItsBanner) {
  for (const StoreData& row : StoreData::StoreDataList) {
    // Rows under other key prefixes have no card of this kind.
    if (!row.addr_key.starts_with("Shop_Item_")) continue;
    Instantiate<ShopItem_Root>(row.addr_key).SetData(row, {});
    // The banner's key is derived from the card's: a row "Shop_Item_X" with its banner flag set
    // needs a template "Shop_Banner_X".
    if (row.banner) RequireTemplate(Text::ReplaceAll(row.addr_key, "Shop_Item_", "Shop_Banner_"));
  }
  game.CheckErrors();
}

}  // namespace
}  // namespace velkaro
