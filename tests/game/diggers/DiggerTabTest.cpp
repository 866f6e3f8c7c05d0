/*
 * Plays the digger tab through scripted taps in a driven lobby and compares what the screen shows
 * with the player's record. Every test gets a Driver of its own, brought to 2-4 before its body
 * runs. Script lines go through game.Run, while Player() reaches the same record directly, so a
 * test can arrange copies, grades or dates that the popups then read. Waits after a tap matter,
 * since the record and the popups are read right after the script returns. Errors the driver has
 * gathered by the end fail the test.
 */
#include <gtest/gtest.h>

#include "game/diggers/DiggerInfoPopup.h"
#include "game/diggers/DiggerSlotView.h"
#include "game/diggers/Fragment_Digger.h"
#include "game/diggers/Item_Digger.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// A player at 2-4, who has had the welcome gift unless a test opens the tab with it.
class DiggerTabTest : public testing::Test {
 protected:
  void SetUp() override {
    game.WaitForLobby();
    game.Run("progress 0 2 4\nwait 0.6");
  }
  // The flag is written before the tap because opening the tab is what hands out the gift. With
  // the gift, its popup has to be closed before anything on the tab can be tapped.
  void OpenTab(bool withGift = false) {
    Player().GetUD().IsRecieveFreeWarpCard = !withGift;
    game.Run("tap Btn_Tab_Digger\nwait 0.6");
    if (withGift) game.Run("wait-tap Btn_Close\nwait 1");
  }
  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  // A digger the player has never had has no record, and counts as 0 copies.
  static int Copies(int diggerIndex) {
    const DiggerRecord* digger = Player().GetDigger(diggerIndex);
    return digger ? digger->Count : 0;
  }
  static int TotalCopies() {
    int total = 0;
    for (const DiggerRecord& digger : Player().GetDiggerList()) total += digger.Count;
    return total;
  }
  static Fragment_Digger& Page() { return UI_Lobby::Find()->GetFragment(E_LobbyMenu::Digger)->Get<Fragment_Digger>(); }
  // The count picks the button, so 1 and 10 are the values in use. The script expects the warp to
  // go through, which needs the cards in hand; a refused warp is played line by line instead.
  void Warp(int count) {
    game.Run(fmt::format("tap Btn_Summon_{}\nwait 0.5\ntap Btn_Skip\ntap Btn_Close\nwait 0.5", count));
  }
  static double Held(E_ItemType type) { return Player().GetItemCount(type).ToDouble(); }
  /// A recruit or an equip drops the digger into the crew, over the info.
  void CloseMoment() {
    game.Run("wait-for PopupDiggerJoin\nwait 1\ntap PopupDiggerJoin/Btn_Close\nwait-gone PopupDiggerJoin");
  }
  // The popup is dereferenced unchecked, so the digger's card must be on the tab and must open its
  // info within the half second.
  DiggerInfoPopup& OpenInfo(std::string_view digger) {
    game.Run(fmt::format("tap Item_Digger_{}\nwait 0.5", digger));
    return *static_cast<DiggerInfoPopup*>(PopupManager::Instance().GetPopup("PopupDiggerInfo"));
  }

  Driver game;
};

TEST_F(DiggerTabTest, TheFirstWarpFollowsItsScriptAndTheNextOnesDoNot) {
  OpenTab(true);
  EXPECT_TRUE(game.CanTap("Btn_Summon_10"));
  EXPECT_FALSE(game.CanTap("Btn_Summon_1")) << "the tutorial points at the 10-warp";
  EXPECT_EQ(Held(E_ItemType::Warp_Card), 50) << "the welcome gift";
  // Ten draws at 5 cards each take the whole gift of 50. The scripted result is 268 copies: 103 of
  // digger 4, 23 of digger 5 and 142 among the others.
  Warp(10);
  EXPECT_EQ(Held(E_ItemType::Warp_Card), 0);
  EXPECT_EQ(TotalCopies(), 268);
  EXPECT_EQ(Copies(4), 87 + 16);
  EXPECT_EQ(Copies(5), 23);
  EXPECT_FALSE(Player().GetUD().IsFirstPullDigger);

  // 49 cards are one short of the price, so the lack popup comes up in place of the warp.
  game.Run("give Warp_Card 49\ntap Btn_Summon_10\nwait-for PopupLackItem 2\nback\nwait 0.5");
  EXPECT_EQ(Held(E_ItemType::Warp_Card), 49) << "nothing is spent";
  EXPECT_EQ(TotalCopies(), 268);

  game.Run("give Warp_Card 1");
  Warp(10);
  // With the script used up the yield is drawn, so it can only be bounded: ten draws of 1 to 100
  // copies add between 10 and 1000 to the 268.
  EXPECT_EQ(Held(E_ItemType::Warp_Card), 0);
  EXPECT_GE(TotalCopies(), 268 + 10);
  EXPECT_LE(TotalCopies(), 268 + 1000);
}

TEST_F(DiggerTabTest, AFirstSingleWarpUsesUpTheScript) {
  game.Run("give Warp_Card 5");
  OpenTab();
  // One draw costs 5 cards and gives the same 23 copies of digger 5 that the scripted 10-warp
  // holds, and it clears the same flag.
  Warp(1);
  EXPECT_EQ(TotalCopies(), 23);
  EXPECT_EQ(Copies(5), 23);
  EXPECT_FALSE(Player().GetUD().IsFirstPullDigger);
}

TEST_F(DiggerTabTest, TheCardsPutRecruitedAndEquippedDiggersFirst) {
  OpenTab();
  game.Run("give Digger_Saw_B 150\ngive Digger_Saw_A 100\ngive Digger_Worker_A 30\ngive Digger_Event_A 30\nwait 0.1");
  // The copies came while the tab was shown, so the list is sorted by hand before its order is
  // read.
  Page().SortList();
  const auto order = [] {
    std::vector<E_DiggerType> types;
    for (const auto& card : Page().GetDiggerList()) types.push_back(card->GetData().digger_type);
    // Takes the first four cards, and so needs a list of at least four.
    return std::vector(types.begin(), types.begin() + 4);
  };
  using enum E_DiggerType;
  // With 150 and 100 copies the Saws lead; Event_A and Worker_A tie at 30, and the tie goes to the
  // event digger.
  EXPECT_EQ(order(), (std::vector{Saw_B, Saw_A, Event_A, Worker_A})) << "more copies, then the event digger";

  OpenInfo("Worker_A");
  // The info is opened at 30 copies, and 70 more make exactly the 100 that recruiting costs. It is
  // then closed and opened again, so that the unlock is tapped on an info that starts from the new
  // count.
  game.Run("give Digger_Worker_A 70\ntap Btn_Close\nwait 0.5\ntap Item_Digger_Worker_A\nwait 0.5\ntap Btn_Unlock");
  CloseMoment();
  game.Run("tap Btn_Equip");
  CloseMoment();
  game.Run("tap Btn_Close\nwait 0.6");
  // Worker_A is down to 0 copies here and still stands before Saw_B with its 150, because being
  // equipped outweighs the copies.
  EXPECT_EQ(order().front(), Worker_A);
  EXPECT_EQ(Copies(11), 0) << "recruiting takes exactly 100";
}

TEST_F(DiggerTabTest, CopiesThatComeWhileTheTabIsShownReachTheirCardAndARecruitAndAnEquipEachHaveTheirMoment) {
  OpenTab();
  game.Run("give Digger_Drone_B 112\nwait 1.2\nexpect-text 112/100");
  const DiggerInfoPopup& info = OpenInfo("Drone_B");
  EXPECT_EQ(info.levelText->Text(), Term("Common/Common_Notheld")) << "its info gives the not-held text";
  // 112 copies of 100 would be 1.12, but the bar stops at 1.
  EXPECT_EQ(info.levelProgress->Value(), 1) << "over a full bar";
  game.Run("tap Btn_Unlock\nwait-for PopupDiggerJoin\nexpect-text Recruited!");
  EXPECT_TRUE(Player().IsDiggerUnlocked(4));
  // The back key closes the moment in front of the info, and a tap anywhere closes it as well as its line does.
  game.Run("wait 1\nback\nwait-gone PopupDiggerJoin 1");
  EXPECT_TRUE(PopupManager::Instance().GetPopup("PopupDiggerInfo")) << "the info stays under the moment it showed";
  game.Run(
      "tap Btn_Equip\nwait-for PopupDiggerJoin\nexpect-text In the crew!\nwait 1\ntap-at 40 200\nwait-gone "
      "PopupDiggerJoin 1");
  EXPECT_TRUE(game.CanTap("Btn_UnEquip")) << "the info is there again";
}

TEST_F(DiggerTabTest, TheUpgradeButtonShowsLevelOrEvolutionAndRefusesWhatIsNotHeld) {
  OpenTab();
  game.Run("give Digger_Drone_A 100");
  DiggerRecord& digger = *Player().GetDigger(3);
  // At grade 3 and level 10 the next step is an evolution for 500 copies. 499 is one short, so
  // there is no red dot, and the tap brings an alert and leaves the grade alone.
  digger.IsUnlock = true;
  digger.Grade = 3;
  digger.Level = 10;
  digger.Count = 499;
  DiggerInfoPopup& popup = OpenInfo("Drone_A");
  game.Run("expect-text Evolve\nexpect-text 499/500");
  EXPECT_FALSE(game.IsThere("Btn_Upgrade/RedDot"));
  game.Run("tap Btn_Upgrade\nwait-for PopupAlert 1\ntap Btn_Positive\nwait 0.5");
  EXPECT_EQ(digger.Grade, 3);

  // At grade 4 and level 12 the next step is a level for 60 copies, which leaves 499 - 60 = 439.
  // The record is changed behind the open popup, so UpdateUI has to run before the new texts can
  // be expected.
  digger.Grade = 4;
  digger.Level = 12;
  popup.UpdateUI();
  game.Run("expect-text (+2)\nexpect-text 499/60\ntap Btn_Upgrade\nwait 0.2");
  EXPECT_EQ(digger.Level, 13);
  EXPECT_EQ(digger.Count, 439);
}

// The event digger's package, whose button first showed an hour ago, after the event package it follows was bought.
TEST_F(DiggerTabTest, AStepThatLeavesTheNextOutOfReachOffersTheDiggersPackageOnce) {
  struct Case {
    const char* name;
    int digger;
    bool boughtEventPackage;
    double hoursSinceButton;
    int spareCopies;
    bool offered;
  };
  // The order counts: the cases share one player, and the last repeats the one before it to show
  // that an offer already made does not come again.
  const Case cases[] = {
      {"without the event package", 100001, false, 1, 0, false},
      {"after the package's two hours", 100001, true, 2.5, 0, false},
      {"with the next step affordable", 100001, true, 1, 500, false},
      {"for a digger with no package", 100002, true, 1, 0, false},
      {"when everything holds", 100001, true, 1, 0, true},
      {"a second time", 100001, true, 1, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const DiggerData& row = DiggerData::DiggerDataMap.at(test.digger);
    // Purchases outlive a round, so the event package's record is taken out first and the case
    // alone decides whether it was bought.
    std::erase_if(Player().GetUD().PurchaseList, [](const PurchaseRecord& bought) { return bought.Index == 901007; });
    if (test.boughtEventPackage) Player().AddPurchaseRecord(901007);
    Player().GetUD().PackageOpenDateMap[Const::DIGGER_LIMITED_PACKAGE_1_IDX] =
        TimeSystem::GetCurTime() - TimeSpan::FromHours(test.hoursSinceButton);
    // One copy makes sure there is a record for GetDigger to return.
    game.Run(fmt::format("give Digger_{} 1", row.digger_type));
    DiggerRecord& digger = *Player().GetDigger(test.digger);
    digger.IsUnlock = true;
    digger.Grade = 1;
    digger.Level = 0;
    // The count is the price of the first step plus the spare copies. With none spare the step
    // leaves 0 and the next is out of reach; with 500 it is still affordable.
    digger.Count = static_cast<int>(Balancing::GetDiggerCostWhatEver(1, 0).ToDouble()) + test.spareCopies;

    PopupManager::Instance().Add<DiggerInfoPopup>("PopupDiggerInfo").SetData(row);
    game.Run("wait 0.5\ntap Btn_Upgrade\nwait 1.5");
    // The step must succeed in every case, or a missing offer would prove nothing.
    EXPECT_EQ(digger.Level, 1);
    EXPECT_EQ(PopupManager::Instance().GetPopup("PopupLimitedPack_201001") != nullptr, test.offered);
    PopupManager::Instance().CloseAllPopup();
    game.Run("wait 0.5");
  }
}

TEST_F(DiggerTabTest, ASlotOpensForItsPriceAndTheNextOneCostsMore) {
  OpenTab();
  const ItemAmount first = DiggerSlotView::GetUnlockCost();
  EXPECT_EQ(first.amount, Player().IsCrystalUser() ? 15 : 2250);
  // Exactly the price is given, so that a balance of 0 after the purchase shows the whole price
  // was taken.
  game.Run(fmt::format("give {} {}\nwait 0.1", first.type, first.amount.ToInt()));
  // Neither the empty open slot nor the lock of a slot past the next one does anything.
  game.Run("tap Btn_Slot_0\ntap Btn_Slot_Lock_3\nwait 0.5\nexpect /popups []");
  EXPECT_EQ(Player().GetUD().DiggerSlotCount, 1);
  game.Run("tap Btn_Slot_Lock_1\nwait-for PopupItemAlert 1\ntap Btn_Positive\nwait 0.5");
  EXPECT_EQ(Player().GetUD().DiggerSlotCount, 2);
  EXPECT_EQ(Held(first.type), 0);
  // The next slot costs double: 30 after 15, or 4500 after 2250. Its price moves on to slot 2,
  // while slot 1 loses its lock.
  EXPECT_EQ(DiggerSlotView::GetUnlockCost().amount, first.amount * 2);
  EXPECT_TRUE(Page().diggerSlotViews[2]->priceObj->IsActive());
  EXPECT_FALSE(Page().diggerSlotViews[1]->lockObj->IsActive());
}

TEST_F(DiggerTabTest, ASlotNamesItsDiggerSoThatALoadedRecordLeavesNothingStale) {
  OpenTab();
  game.Run("give Digger_Saw_A 100\ntap Item_Digger_Saw_A\nwait 0.5\ntap Btn_Unlock");
  CloseMoment();
  game.Run("tap Btn_Equip");
  CloseMoment();
  game.Run("tap Btn_Close\nwait 0.5");
  // An empty open slot ignores a tap, so this confirms that the digger has reached slot 0.
  ASSERT_TRUE(game.CanTap("Btn_Slot_0"));

  // A cloud load puts another record in place of the one on screen, in which the digger sits in no slot.
  UserData loaded = Player().GetUD();
  for (DiggerRecord& digger : loaded.DiggerList) digger.IsEquip = false;
  // The new record brings its own digger list, and shrinking it may move the entries once more. A
  // slot that held on to a DiggerRecord's address would now point at freed memory.
  Player().GetUD() = std::move(loaded);
  Player().GetUD().DiggerList.shrink_to_fit();

  // The tap still finds the digger by its name and opens an info drawn from the new record, which
  // offers to equip it.
  game.Run("tap Btn_Slot_0\nwait-for PopupDiggerInfo 1\nexpect-has /buttons \"Btn_Equip\"\ntap Btn_Close\nwait 0.5");
  EXPECT_FALSE(Page().diggerSlotViews[0]->diggerImage->node.IsActive()) << "the slot follows the new record";
}

}  // namespace
}  // namespace velkaro
