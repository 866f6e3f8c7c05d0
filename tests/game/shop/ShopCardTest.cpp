/*
 * Shows shop cards one at a time on a bare canvas and checks the words a player reads on them: the
 * price, the badge and the countdown of a sold-out card. The fixture starts the game with a fixed
 * clock and language and waits for the lobby; Show then builds a card from a row of the store
 * table, and Texts collects the words on the screen. Two of the tests run in Russian, to find
 * words that must stay as they are in any language, and one of them opens popups instead of cards.
 */
#include <gmock/gmock.h>

#include "game/model/GameRoot.h"
#include "game/model/tables/StoreData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/MiningPopup.h"
#include "game/shop/ShopItem_Root.h"
#include "game/widgets/Theme.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kCrystalsForMoney = 1001;
constexpr int kDailyFree = 2001;
constexpr int kDailyForAnAd = 2002;
constexpr int kMonthlyPackage = 101004;

struct ShopCardTest : testing::Test {
  explicit ShopCardTest(std::string language = "en")
      : game{{.clock = DateTime(2026, 1, 29, 4, 0, 0), .language = language}} {
    game.WaitForLobby();
    page = ui::Canvas(PopupManager::kCanvasOrder - 1).AddTo(Scene::Root());
  }

  /// In place of the card before it.
  void Show(int row) {
    const StoreData& data = StoreData::StoreDataMap.at(row);
    page->DestroyChildren();
    Instantiate<ShopItem_Root>(data.addr_key, *page).SetData(data, {});
    game.Tick(2);
  }

  std::vector<std::string> Texts() const { return game.Dump(false)["texts"]; }

  Driver game;
  Ref<Node> page;
};

struct RussianShopCardTest : ShopCardTest {
  // The language has to go through the base constructor, since the game has already reached the
  // lobby by the time a body here would run.
  RussianShopCardTest() : ShopCardTest("ru") {}
};

TEST_F(ShopCardTest, ThePriceRowSaysHowEachKindIsPaid) {
  for (const auto& [row, price] : {std::pair{kDailyFree, "FREE"},
                                   {kDailyForAnAd, "AD"},
                                   {kCrystalsForMoney, "$0.99"},
                                   {kMonthlyPackage, "1,500"}}) {
    Show(row);
    EXPECT_THAT(Texts(), Contains(price));
  }
  // With tickets in hand the same row shows tickets held over tickets needed, 3/1, in place of the
  // ad price.
  game.Run("give Ticket_SKip_Ads 3");
  Show(kDailyForAnAd);
  EXPECT_THAT(Texts(), Contains("3/1"));
}

TEST_F(RussianShopCardTest, TheFreeAndAdPricesAreTheGamesOwnWordsInEveryLanguage) {
  for (const auto& [row, price] : {std::pair{kDailyFree, "FREE"}, {kDailyForAnAd, "AD"}}) {
    Show(row);
    EXPECT_THAT(Texts(), Contains(price));
  }
}

TEST_F(RussianShopCardTest, TheLaddersStageAndTheOtherGamesLinksStandAsTheyAreInEveryLanguage) {
  game.Run("open-popup PopupSkipAdPack\n wait 1");
  EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("Stage [0-9]+-[0-9]+")));
  game.Run("tap PopupSkipAdPack/Btn_Close\n wait-gone PopupSkipAdPack\n open-popup PageCrossPromotion\n wait 1");
  EXPECT_THAT(Texts(), Contains(testing::StartsWith("Go to ")));
  PopupManager::Instance().CloseAllPopup();

  game.Run("progress 0 2 2\n free-planet-coin\n skip-time 1\n wait 1");
  PopupManager::Instance().CloseAllPopup();
  auto& mining = PopupManager::Instance().Add<MiningPopup>("PopupMining");
  game.Wait(1);
  EXPECT_EQ(mining.rewardAmountRatioText->Text(), "500% <color=#FFFFFF>UP!</color>");
}

TEST_F(ShopCardTest, ASoldOutCardCountsDownToItsResetAndComesBack) {
  for (const int row : {kMonthlyPackage, kDailyFree}) GameRoot::UDS().AddPurchaseRecord(row);
  // The daily card shows a reset five hours after the start, at 09:00. The month's reset at that
  // hour on 1 February is 3 days and 5 hours away, less the seconds already run, hence 03 and 04.
  Show(kMonthlyPackage);
  EXPECT_THAT(Texts(), Contains(testing::ContainsRegex("03.+04")));

  Show(kDailyFree);
  // Four hours skipped take 04:59 to 00:59 and the fifth passes the reset. The last wait gives the
  // open card time to change by itself, as Show is not called again.
  game.Run("expect-text 04:59:\n skip-time 4\n wait 1\n expect-text 00:59:\n skip-time 1\n wait 2");
  EXPECT_THAT(Texts(), Not(Contains(Term("Package/Sold_Out"))));
}

TEST_F(ShopCardTest, ACrystalPackBoastsOfHowMuchMoreItGivesThanTheSmallest) {
  for (const auto& [row, badge] :
       {std::pair{kCrystalsForMoney, ""}, {1002, "+9% MORE"}, {1003, "+19% MORE"}, {1006, "+49% MORE"}}) {
    Show(row);
    const std::vector<std::string> texts = Texts();
    // An empty badge marks the smallest pack, which the others are measured against, so it must
    // carry no such words at all.
    if (*badge) {
      EXPECT_THAT(texts, Contains(badge)) << row;
    } else {
      EXPECT_THAT(texts, Not(Contains(testing::HasSubstr("MORE")))) << row;
    }
  }
}

}  // namespace
}  // namespace velkaro
