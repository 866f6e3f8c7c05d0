/*
 * Tests a shop purchase from the price check to the goods, for offers that are free or paid by
 * advert, items or real money. Player().Purchase picks one of the offer's two prices, waits for a
 * confirmation or advert where the price needs one, then grants the rewards, shows them in a popup
 * and calls the caller's callback. The fixture replaces the price, reward and store tables, so the
 * numbers here are the whole shop. The last two tests tie money sales to saving: nothing is sold
 * for money while the record cannot reach the disk.
 */
#include "base/SafeFile.h"
#include "game/model/player/SaveFormat.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using enum E_ItemType;
using testing::ElementsAre;

class PurchaseTest : public ModelTest {
 protected:
  // Starts at 1, and the values serve as the index of the rows below.
  enum Price { kFree = 1, kAd, kMoney, kCrystals, kCoins };

  PurchaseTest() {
    ReplaceRows<PriceData>({{kFree, E_PriceType::Free},
                            {kAd, E_PriceType::Ad},
                            {kMoney, E_PriceType::RealMoney},
                            {kCrystals, E_PriceType::Item, Crystal, 200},
                            {kCoins, E_PriceType::Item, Coin_A, 60}});
    ReplaceRows<RewardData>({{1, Pick, 1}, {2, Chip_Saw, 5}, {90101, Crystal, 50}, {90102, Warp_Card, 5}});
  }

  // Leaves this row as the whole table. The returned reference points into it, so one from an
  // earlier call must not be used after the next.
  static const StoreData& Offer(int price, int crystalUsersPrice, StoreData row = {.reward_list = {1}}) {
    row.index = 7;
    row.price_idx = price;
    row.price_idx_crystal = crystalUsersPrice;
    ReplaceRows<StoreData>({row});
    return StoreData::StoreDataList.front();
  }
  PurchaseOptions ReportAs(std::string name) {
    // The name is copied, as the callback may run long after this call. A reported failure would
    // show up as "failed", so the tests can tell it from no callback at all.
    return {.purchaseResultCallback = [this, name](bool success) { results.push_back(success ? name : "failed"); }};
  }

  /// The record as the disk holds it now.
  UserData OnDisk() {
    // Reads the file afresh and needs a finished save: the result of Read is dereferenced
    // unchecked.
    return ParseUserData(SaveStore::Decode(*SafeFile::Read(platform->GetSaveStore().File())).at("UserData"));
  }

  std::vector<std::string> results;
};

TEST_F(PurchaseTest, GrantsShowsRecordsAndSavesUntilSoldOut) {
  struct Lobby : LobbyPort {
    void ShowGearChipParticle(const StoreData&) override { ++flights; }
    int flights = 0;
  };
  auto& lobby = GameRoot::Install<Lobby>();
  const StoreData& offer =
      Offer(kFree, kFree, {.reward_list = {2, 1, 2}, .purchase_limit = 1, .reset_type = E_ResetType::Daily});
  Player().Purchase(offer, {.rewardPopupCloseCallback = [&] { results.push_back("closed"); }});
  EXPECT_THAT(screens->popups.at(0).rewards, ElementsAre(2, 1, 2));
  screens->Accept();
  // Chips are twice among the rewards, yet the particle is shown once.
  EXPECT_EQ(lobby.flights, 1);

  Restart();
  Player().Purchase(offer, ReportAs("sold out"));
  EXPECT_EQ(screens->popups.at(0).text, Term("AlertMsg/Msg_Soldout_Product"));
  SkipHours(24);
  Player().Purchase(offer, ReportAs("next day"));
  // The sold-out attempt calls nothing back, neither its name nor "failed".
  EXPECT_THAT(results, ElementsAre("closed", "next day"));
  // Two purchases with two rewards of 5 chips each.
  EXPECT_EQ(Count(Chip_Saw), 20);
  EXPECT_EQ(Player().GetPurchaseRecord(7)->PurchaseCount, 2);
}

TEST_F(PurchaseTest, AnItemPriceIsCheckedAndTakenWhenConfirmed) {
  const StoreData& offer = Offer(kCoins, kCoins);
  Player().Purchase(offer, ReportAs("first"));
  EXPECT_EQ(screens->popups.back().text, Term("AlertMsg/Msg_Purchase_Confirm_Item"));
  // Copied out, because the next Purchase adds another popup while this one is still waiting.
  const Action confirmFirst = screens->popups.back().accept;
  Player().Purchase(offer, ReportAs("second"));
  const Action confirmSecond = screens->popups.back().accept;
  EXPECT_EQ(Count(Coin_A), 100);

  confirmFirst();
  confirmSecond();
  // The price is checked again on confirming: 100 - 60 leaves 40, too little for the second one.
  // Unlike a whole-number AddItem, the price is not doubled.
  EXPECT_EQ(Count(Coin_A), 40);
  EXPECT_EQ(Count(Pick), 1);
  EXPECT_EQ(screens->popups.back().text, "lack Coin_A");
  EXPECT_THAT(results, ElementsAre("first"));
}

TEST_F(PurchaseTest, APurchaseWaitingForItsAdKeepsItsOwnCallbacks) {
  struct Ads : AdsPort {
    void ShowRewardAd(E_AdReward, E_ResetType, std::function<void(bool)> onResult, const std::string&) override {
      // Keeps the callback instead of answering, so that two adverts are open at once and the test
      // decides how each ends.
      playing.push_back(onResult);
    }
    std::vector<std::function<void(bool)>> playing;
  };
  auto& ads = GameRoot::Install<Ads>();
  const StoreData& offer = Offer(kAd, kAd);
  Player().Purchase(offer, ReportAs("watched"));
  Player().Purchase(offer, ReportAs("skipped"));
  ads.playing.at(0)(true);
  ads.playing.at(1)(false);
  // A skipped advert ends the purchase without a callback and without goods.
  EXPECT_THAT(results, ElementsAre("watched"));
  EXPECT_EQ(Count(Pick), 1);
}

TEST_F(PurchaseTest, SpendingTheLastCrystalsKeepsTheFirstPurchaseBonus) {
  Player().AddItem(Crystal, 200);
  Player().Purchase(Offer(kMoney, kCrystals));
  EXPECT_EQ(Count(Crystal), 0);
  // Paying empties the balance, and a player without crystals would be offered the money price.
  // The sale must still count as one in crystals and leave the bonus for the first real money
  // purchase.
  EXPECT_FALSE(Record().IsClaimedFirstPurchaseReward);
  EXPECT_THAT(analytics->last["m_use_gem"], testing::IsSupersetOf(HvParameters{{"usetype", 7}, {"usegem", 200}}));
}

TEST_F(PurchaseTest, TooFewCrystalsLeadToTheShop) {
  Player().AddItem(Crystal, 199);
  Player().Purchase(Offer(kMoney, kCrystals), ReportAs("bought"));
  screens->Accept();
  // The first popup reports the lack; accepting it opens the shop. The 199 crystals stay
  // untouched.
  EXPECT_EQ(screens->popups.at(0).text, "Fragment_Shop");
  EXPECT_TRUE(GameRoot::Instance().moveToCrystalShop);
  EXPECT_EQ(Count(Crystal), 199);
  EXPECT_TRUE(results.empty());
}

TEST_F(PurchaseTest, OnlyCrystalUsersConfirmAPackage) {
  const StoreData& offer = Offer(kMoney, kCrystals, {.category = E_StoreCategory::Package, .reward_list = {1}});
  Action buy;
  const PurchaseOptions card{.confirmPackage = [&](Action onConfirm) { buy = onConfirm; }};
  // Without crystals the money price applies and the package is granted at once, so confirmPackage
  // is not called.
  Player().Purchase(offer, card);
  Player().AddItem(Crystal, 250);
  Player().Purchase(offer, card);
  // Still 1: the second purchase waits in buy and has taken nothing yet.
  EXPECT_EQ(Count(Pick), 1);
  buy();
  EXPECT_EQ(Count(Pick), 2);
  EXPECT_EQ(Count(Crystal), 50);
}

TEST_F(PurchaseTest, TheFirstRealMoneyPurchaseAloneCarriesABonusForCrystalUsers) {
  const StoreData& offer = Offer(kMoney, kMoney);
  for (const bool isCrystalUser : {false, true}) {
    // Gives each round a first purchase of its own.
    Record().IsClaimedFirstPurchaseReward = false;
    cloud->isCrystalEventEnabled = isCrystalUser;
    Player().Purchase(offer);
    EXPECT_EQ(screens->popups.back().rewards, (isCrystalUser ? std::vector{1, 90101, 90102} : std::vector{1}));
    // Switched on so that the missing bonus below can only come from the claim. In the first round
    // the claim is used up even though no bonus was given.
    cloud->isCrystalEventEnabled = true;
    Player().Purchase(offer);
    EXPECT_THAT(screens->popups.back().rewards, ElementsAre(1));
  }
  EXPECT_EQ(Player().GetTotalPurchaseCount(), 4);
  EXPECT_THAT(analytics->last["m_purchase_popup"], testing::Contains(HvParameter("place", "none")));
}

TEST_F(PurchaseTest, WhileNothingIsSavedNoMoneyIsTakenForGoodsThatTheNextStartWouldLose) {
  Player().SaveNow();
  platform->SetUnreadable(platform->GetSaveStore().File(), true);
  // The load cannot read the save, and from then on the record is not written.
  Player().Load();
  const StoreData& offer = Offer(kMoney, kMoney);
  Player().Purchase(offer, ReportAs("bought"));
  // The direct way into a money purchase must refuse as well, not just Player().Purchase.
  GameRoot::SHS().InappPurchase(offer, [this] { results.push_back("bought directly"); });
  ASSERT_EQ(screens->popups.size(), 2u);
  for (const auto& popup : screens->popups) EXPECT_EQ(popup.text, Term("AlertMsg/Msg_Purchase_Unsaved"));
  EXPECT_EQ(Count(Pick), 0);
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal), 0);
  EXPECT_TRUE(results.empty());

  // What the record pays for comes back with the price at the next start: nothing is lost.
  Player().Purchase(Offer(kCoins, kCoins), ReportAs("paid in coins"));
  screens->Accept();
  EXPECT_EQ(Count(Pick), 1);
  EXPECT_THAT(results, ElementsAre("paid in coins"));
}

TEST_F(PurchaseTest, AfterAFailedWriteNothingIsSoldForMoneyUntilAWriteHoldsAndThenTheDiskHasItBeforeItShows) {
  const std::filesystem::path save = platform->GetSaveStore().File();
  const auto folderAt = [](std::filesystem::path path) {
    return [path](bool isSet) {
      std::filesystem::remove_all(path);
      // A folder that is not empty cannot be replaced or removed like a file, so the write fails.
      // Passing false clears the path again.
      if (isSet) std::filesystem::create_directories(path / "in the way");
    };
  };
  const struct {
    const char* name;
    std::function<void(bool)> set;
  } causes[] = {
      {"read-only", [this](bool isSet) { platform->SetReadOnly(isSet); }},
      {"disk full", [this](bool isSet) { platform->SetDiskFull(isSet); }},
      {"folder at the temporary file", folderAt(save.string() + ".tmp")},
      {"folder at the save file", folderAt(save)},
  };
  const StoreData& offer = Offer(kMoney, kMoney);
  // Counts the sales that went through, which equals the Picks expected in memory and on disk, one
  // more per cause.
  for (int sold = 0; const auto& [name, set] : causes) {
    SCOPED_TRACE(name);
    set(true);
    EXPECT_FALSE(Player().SaveNow());
    Player().Purchase(offer, ReportAs("bought"));
    GameRoot::SHS().InappPurchase(offer, [this] { results.push_back("bought directly"); });
    // Counts on no popup being left from the round before; the two Accept calls below clear these.
    ASSERT_EQ(screens->popups.size(), 2u);
    for (const auto& popup : screens->popups) EXPECT_EQ(popup.text, Term("AlertMsg/Msg_Purchase_Unsaved"));
    screens->Accept();
    screens->Accept();
    EXPECT_EQ(Count(Pick), sold);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(TakeErrors().empty());

    set(false);
    // A save earlier in the same frame leaves the sale's own to the next, unless the sale writes at once.
    Player().Save(true);
    Player().Purchase(offer, ReportAs("bought"));
    ++sold;
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_THAT(screens->popups[0].rewards, ElementsAre(1));
    // Read while the reward popup is still open, so the write has to come before the popup.
    EXPECT_EQ(OnDisk().Inventory[Pick], sold) << "shown before the disk had it";
    EXPECT_EQ(OnDisk().PurchaseList.at(0).PurchaseCount, sold);
    screens->Accept();
    EXPECT_THAT(results, ElementsAre("bought"));
    results.clear();
    // Ends the frame, so that the next round does not start in the one that has just saved.
    Tick();
  }
  Restart();
  // One Pick for each of the four causes, all of them read back from the save.
  EXPECT_EQ(Count(Pick), 4);
}

}  // namespace
}  // namespace velkaro
