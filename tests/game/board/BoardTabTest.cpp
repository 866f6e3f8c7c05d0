/*
 * Plays the Board tab in the whole game: drawing modules for Coin_C, placing them in the board's
 * parts, merging them and reading their info popup. Most tests first write modules and coins
 * straight into the player's record, then open the tab and act through taps, and read the outcome
 * from the record, the page or the popup. A merge rolls a random number, so its tests fix the seed
 * just before they tap. The fixture's TearDown also fails a test that left errors behind.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "game/board/BoardFragment_Gacha.h"
#include "game/board/BoardFragment_Manage.h"
#include "game/board/BoardFragment_ModuleList.h"
#include "game/board/BoardMergePopup.h"
#include "game/board/BoardModuleInfoPopup.h"
#include "game/board/Fragment_Board.h"
#include "game/board/Item_BoardModule.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;

/// A player at 5-1 on the Board tab.
class BoardTabTest : public testing::Test {
 protected:
  void SetUp() override {
    game.WaitForLobby();
    game.Run("progress 0 5 1\nwait 0.6");
  }
  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }
  void OpenTab() { game.Run("tap Btn_Tab_Board\nwait 0.8"); }
  void OpenModules(std::string_view kind) {
    game.Run(fmt::format("tap Btn_Board_Tab_Modules\nwait 0.6\ntap Btn_Kind_{}\nwait 0.5", kind));
  }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  static std::vector<BoardModuleRecord>& Modules() { return Player().GetUD().BoardModuleList; }
  static double Held(E_ItemType type) { return Player().GetItemCount(type).ToDouble(); }
  static const BoardModuleData& RowOf(const BoardModuleRecord& module) {
    return BoardModuleData::BoardModuleDataMap.at(module.Index);
  }
  // Returns the uid by value, so it stays good when the list grows and its records move. It reads
  // the last record, and so relies on a new module being appended.
  static std::string NewModule(int index) {
    Player().AddBoardModule(index);
    return Modules().back().Uid;
  }
  // Dereferences what Find returns without a check, so the tab has to be open first.
  static Fragment_Board& Page() { return *Fragment_Board::Find(); }
  static bool HandsPoint() { return Page().weaponSelectorArrL->IsActive() || Page().weaponSelectorArrR->IsActive(); }
  // The cast is unchecked: call this only while the merge popup is up.
  static BoardMergePopup& Merge() {
    return *static_cast<BoardMergePopup*>(PopupManager::Instance().GetPopup("PopupBoardMerge"));
  }
  /// A seed whose merge roll of a grade 1 module succeeds, or fails.
  static int SeedThat(bool succeeds) {
    // Tries seeds from 1 upward until the first number drawn falls on the wanted side of the grade
    // 1 rate. This matches the game as long as the merge's roll is the first draw after
    // `next-seed`. The loop has no limit, so the rate must leave room for both outcomes.
    for (int seed = 1;; ++seed) {
      if ((Rng(seed).NextDouble() < Balancing::GetBoardMergeRate(1)) == succeeds) return seed;
    }
  }
  void TapModule(const std::string& uid) {
    // Only an active cell counts. Without a match FAIL marks the test as failed but returns from
    // this helper alone, so the caller runs on.
    for (Node* cell : game.FindAll("Item_BoardModule")) {
      if (cell->IsActive() && cell->Get<Item_BoardModule>().GetUid() == uid) return game.Tap(*cell);
    }
    FAIL() << "no cell shows " << uid;
  }
  /// Opens the merge of `main` and chooses three more of its row.
  void ChooseMerge(const std::string& main) {
    // The record is looked up again on each pass, because adding a module can move the list's
    // records and leave a kept pointer dangling.
    for (int i = 0; i < 3; ++i) NewModule(Player().GetBoardModule(main)->Index);
    OpenModules(EnumName(RowOf(*Player().GetBoardModule(main)).type));
    TapModule(main);
    game.Run("wait 0.5\ntap Btn_Board_Merge\nwait 0.6");
    // The same name is tapped three times, and each tap has to choose a further module; the count
    // below confirms that none was undone or ignored.
    for (int i = 0; i < 3; ++i) game.Run("tap Item_BoardModule\nwait 0.2");
    ASSERT_EQ(Merge().GetSelected().size(), 3u);
  }

  Driver game;
};

TEST_F(BoardTabTest, ADrawIsPaidInFullOrNotAtAllAndItsModulesLeadTheirList) {
  // One coin short of the 500 that ten modules cost. The popup for lacking coins must come up,
  // with no module given and no coin taken.
  game.Run("give Coin_C 499");
  OpenTab();
  game.Run("tap Btn_Board_Summon_10\nwait-for PopupLackItem 1\nback\nwait 0.5");
  EXPECT_TRUE(Modules().empty());
  EXPECT_EQ(Held(E_ItemType::Coin_C), 499);

  // A weapon from before the draw, levelled up and with its new mark removed, so the list check
  // below shows that new modules come ahead of a higher level.
  const std::string old = NewModule(103);
  Player().LevelUpBoardModule(old);
  Modules().back().IsNew = false;
  game.Run("give Coin_C 1\ntap Btn_Board_Summon_10\nwait 0.5\ntap Btn_Skip\ntap Btn_Close\nwait 0.5");
  EXPECT_EQ(Held(E_ItemType::Coin_C), 0);
  ASSERT_EQ(Modules().size(), 11u);
  for (const BoardModuleRecord& module : Modules()) EXPECT_LT(RowOf(module).grade, 3) << "draws never give grade 3";

  game.Run("tap Btn_Board_Tab_Modules\nwait 0.6");
  for (const char* kind : {"Weapon", "Machine", "Floor"}) {
    game.Run(fmt::format("tap Btn_Kind_{}\nwait 0.5", kind));
    const BoardFragment_ModuleList& list = *Page().manageFragment->moduleList;
    const std::vector<std::string>& shown = list.GetShownList();
    // A draw may bring no machine or no floor, and then the notice for an empty list must show.
    // The weapon list holds at least `old`, so its back() is there to read.
    EXPECT_EQ(Page().manageFragment->noModule->IsActive(), shown.empty()) << kind;
    if (std::string_view(kind) == "Weapon") EXPECT_EQ(shown.back(), old) << "the new ones come first";
  }
}

TEST_F(BoardTabTest, AHoardOfCoinsPastThirtyTwoBitsStillPaysForADraw) {
  // 5e12 is more than a thousand times the largest unsigned 32-bit number, about 4.29e9.
  Player().AddItem(E_ItemType::Coin_C, BigNumber(5e12));
  OpenTab();
  game.Run("tap Btn_Board_Summon_1\nwait 0.5\ntap Btn_Skip\ntap Btn_Close\nwait 0.5");
  EXPECT_EQ(Modules().size(), 1u);
}

TEST_F(BoardTabTest, ADrawPastTheMostModulesThatThePlayerMayHoldIsRefusedBeforeItIsPaid) {
  // Enough coins for every draw below, so a refusal can only come from the limit. With 9,991 of
  // 10,000 modules held, a draw of ten would end one over and is refused whole, not cut down to
  // nine.
  game.Run("give Coin_C 1000");
  while (std::ssize(Modules()) < Const::MAX_BOARD_MODULE_COUNT - 9) NewModule(102);
  OpenTab();
  game.Run("tap Btn_Board_Summon_10\nwait 0.5\nexpect-text room for 10,000 modules\ntap Btn_Positive\nwait 0.5");
  EXPECT_EQ(std::ssize(Modules()), Const::MAX_BOARD_MODULE_COUNT - 9);
  EXPECT_EQ(Held(E_ItemType::Coin_C), 1000);

  // Nine single draws fill the remaining places exactly; the tenth, after the loop, is refused,
  // and the coins show nine payments.
  for (int draw = 0; draw < 9; ++draw) {
    game.Run("tap Btn_Board_Summon_1\nwait 0.5\ntap Btn_Skip\ntap Btn_Close\nwait 0.5");
  }
  EXPECT_EQ(std::ssize(Modules()), Const::MAX_BOARD_MODULE_COUNT);
  game.Run("tap Btn_Board_Summon_1\nwait 0.5\nexpect-text room for 10,000 modules");
  EXPECT_EQ(std::ssize(Modules()), Const::MAX_BOARD_MODULE_COUNT);
  EXPECT_EQ(Held(E_ItemType::Coin_C), 1000 - 9 * Const::BOARD_GACHA_COST);
}

TEST_F(BoardTabTest, WhileAWeaponChoosesItsSideTheMachineAndFloorTakeNoTaps) {
  const std::string weapon = NewModule(403);
  const std::string machine = NewModule(401);
  // Machine is filled and Floor is empty, so the taps below try both kinds of slot while the
  // choice is open.
  Player().EquipBoardModule(Machine, machine);
  OpenTab();
  Page().ShowEquip(weapon);
  game.Run("wait 0.6\ntap Btn_Board_Slot_Machine\ntap Btn_Board_Slot_Floor\nwait 0.3");
  EXPECT_EQ(Player().GetEquippedBoardModule(Machine), machine);
  EXPECT_EQ(Player().GetEquippedBoardModule(Floor), "");
  EXPECT_TRUE(Page().IsChoosingWeapon()) << "the choice is still open";

  game.Run("tap Btn_Board_Slot_Weapon_R\nwait 0.3");
  EXPECT_EQ(Player().GetEquippedBoardModule(Weapon_R), weapon);
  EXPECT_FALSE(Page().IsChoosingWeapon());
  EXPECT_FALSE(HandsPoint()) << "the hands go with the choice";

  Page().ShowEquip(weapon);
  game.Run("wait 0.6\ntap Btn_Board_Slot_Weapon_L\nwait 0.3");
  EXPECT_EQ(Player().GetEquippedBoardModule(Weapon_L), weapon);
  EXPECT_EQ(Player().GetEquippedBoardModule(Weapon_R), "") << "a module stands in one part only";
}

TEST_F(BoardTabTest, OutsideAChoiceAnEmptySlotDoesNothingAndAFilledOneOpensItsModule) {
  Player().EquipBoardModule(Machine, NewModule(401));
  // No module of the player has this uid, so the slot must behave like an empty one although
  // something is recorded for it.
  Player().EquipBoardModule(Floor, "gone0000");
  OpenTab();
  for (const char* empty : {"Btn_Board_Slot_Weapon_L", "Btn_Board_Slot_Weapon_R", "Btn_Board_Slot_Floor"}) {
    game.Run(fmt::format("tap {}\nwait 0.5\nexpect /popups []", empty));
  }
  game.Run("tap Btn_Board_Slot_Machine\nwait-for PopupBoardInfo 1");
}

TEST_F(BoardTabTest, LeavingTheTabEndsTheChoiceAndClearsEveryNewMark) {
  const std::string weapon = NewModule(103);
  // Nothing in this test opens the module list, so both new marks have to go without the player
  // having looked at the modules there.
  NewModule(102);
  OpenTab();
  Page().ShowEquip(weapon);
  game.Run("wait 0.6\ntap Btn_Tab_Stage\nwait 0.5\ntap Btn_Tab_Board\nwait 0.5");
  EXPECT_FALSE(Page().IsChoosingWeapon());
  EXPECT_FALSE(HandsPoint());
  EXPECT_TRUE(Page().gachaFragment->node.IsActive());
  EXPECT_TRUE(std::ranges::none_of(Modules(), &BoardModuleRecord::IsNew));
  EXPECT_EQ(Player().GetEquippedBoardModule(Weapon_L), "");
}

TEST_F(BoardTabTest, APopupsOwnTopBarHidesTheAmountsOfTheTabsBarBeneathIt) {
  const std::string deck = NewModule(102);
  OpenTab();
  const HUD_Top& tabBar = *UI_Lobby::Find()->topHUD;
  // If the bar were hidden from the start, the checks for its hiding below would pass without
  // proving anything.
  ASSERT_TRUE(tabBar.goods->node.IsActive());
  OpenModules("Floor");
  TapModule(deck);
  game.Run("wait-for PopupBoardInfo\nwait 0.5");
  EXPECT_FALSE(tabBar.goods->node.IsActive()) << "its planet coins would show through the popup's cores";
  // The merge takes the info popup's place, with a bar of its own.
  game.Run("tap Btn_Board_Merge\nwait-for PopupBoardMerge\nwait-gone PopupBoardInfo\nwait 0.5");
  EXPECT_FALSE(tabBar.goods->node.IsActive());
  EXPECT_TRUE(Merge().topHUD->goods->node.IsActive());
  // The path names the merge popup's own close button. With both popups gone the tab's bar is
  // uncovered, and its amounts must return.
  game.Run("tap PopupBoardMerge/Btn_Close\nwait-gone PopupBoardMerge");
  EXPECT_TRUE(tabBar.goods->node.IsActive());
}

TEST_F(BoardTabTest, AMergeEitherRaisesTheMainModuleOrKeepsItAndAlwaysUsesUpTheThree) {
  // Pays for two merges at 200 each. The failed one costs as much as the successful one, which
  // leaves 200 and then 0.
  game.Run("give Coin_B 400");
  const std::string main = NewModule(102);
  // Level 2 differs from a new module's level, so the check after the merge can tell a kept level
  // from a reset one.
  Player().LevelUpBoardModule(main);
  OpenTab();

  ChooseMerge(main);
  game.Run(fmt::format("next-seed {}\ntap Btn_Board_Merge_Go\nwait 3", SeedThat(false)));
  EXPECT_EQ(Modules().size(), 1u);
  EXPECT_EQ(Player().GetBoardModule(main)->Index, 102);
  EXPECT_EQ(Held(E_ItemType::Coin_B), 200);

  game.Run("tap Btn_Close\nwait 0.6");
  ChooseMerge(main);
  game.Run(fmt::format("next-seed {}\ntap Btn_Board_Merge_Go\nwait 3", SeedThat(true)));
  EXPECT_EQ(Modules().size(), 1u);
  // The merged module keeps its uid while its Index moves to a grade 2 row, which is why the old
  // uid still finds it.
  const BoardModuleRecord& merged = *Player().GetBoardModule(main);
  EXPECT_EQ(RowOf(merged).grade, 2);
  EXPECT_EQ(RowOf(merged).type, E_BoardModuleType::Floor);
  EXPECT_EQ(merged.Level, 2) << "the level stays";
  EXPECT_EQ(Held(E_ItemType::Coin_B), 0);
}

TEST_F(BoardTabTest, AMergeWithEveryPlaceTakenIgnoresAFourthChoiceAndGreysItsList) {
  const std::string main = NewModule(102);
  // ChooseMerge adds three modules and chooses three, so this one is left over for the fourth tap.
  NewModule(102);
  OpenTab();
  ChooseMerge(main);
  EXPECT_TRUE(Merge().moduleList->node.grey);
  game.Run("tap Item_BoardModule\nwait 0.5\nexpect-lacks /popups \"PopupAlert\"");
  EXPECT_EQ(Merge().GetSelected().size(), 3u);
  game.Run("tap Btn_Merge_Sub_0\nwait 0.3");
  EXPECT_FALSE(Merge().moduleList->node.grey) << "a place given back takes a choice again";
}

TEST_F(BoardTabTest, EitherResultOfAMergeStaysInWordsLongEnoughToRead) {
  game.Run("give Coin_B 400");
  const std::string main = NewModule(102);
  OpenTab();
  // The failure goes first because it leaves the main module at grade 1. After a success it would
  // be grade 2, and neither the floors of row 102 nor the seed found for grade 1 would fit the
  // second merge.
  for (const bool succeeds : {false, true}) {
    SCOPED_TRACE(succeeds ? "success" : "failure");
    ChooseMerge(main);
    // Two seconds past the reveal.
    game.Run(fmt::format("next-seed {}\ntap Btn_Board_Merge_Go\nwait 3", SeedThat(succeeds)));
    const Node& said = succeeds ? *Merge().successToast : *Merge().failToast;
    const Node& unsaid = succeeds ? *Merge().failToast : *Merge().successToast;
    EXPECT_TRUE(said.IsActive());
    // A scale near 1 shows that the words have not begun to shrink away.
    EXPECT_GT(said.Scale().x, 0.9f);
    EXPECT_FALSE(unsaid.IsActive());
    game.Run("wait 1\ntap Btn_Close\nwait 0.6");
  }
}

TEST_F(BoardTabTest, FromThePaymentToTheEndOfTheRevealNothingCanBeChosen) {
  game.Run("give Coin_B 200");
  const std::string main = NewModule(102);
  // With the three from ChooseMerge, six floors stand beside the main one. The merge uses up
  // three, so three remain to be tapped during the reveal.
  for (int i = 0; i < 3; ++i) NewModule(202);
  OpenTab();
  ChooseMerge(main);
  // Past the reveal, which empties the choice, and before the end of the clip.
  game.Run(fmt::format("next-seed {}\ntap Btn_Board_Merge_Go\nwait 1.6", SeedThat(true)));
  // These two checks pin the moment: the choice is already emptied but the merge has not ended, so
  // a place is free and only the running merge can refuse a module.
  ASSERT_TRUE(Merge().IsMerging());
  ASSERT_TRUE(Merge().GetSelected().empty());
  // The list still shows grade 1 floors, which the main module has just left behind.
  game.Run("tap Item_BoardModule\nwait 0.1");
  // Calls the handler directly as well, so the refusal is checked whether or not the tap above
  // reached a cell.
  Merge().OnClickModule(Modules().back().Uid);
  EXPECT_TRUE(Merge().GetSelected().empty());

  game.Run("wait 3");
  EXPECT_FALSE(Merge().IsMerging());
  EXPECT_TRUE(Merge().moduleList->GetModuleList().empty()) << "no grade 2 floor to merge with";
}

TEST_F(BoardTabTest, TheInfoPopupFollowsItsModuleIntoALoadedRecord) {
  game.Run("give Upgrade_Core 5");
  const std::string uid = NewModule(101);
  Player().EquipBoardModule(Machine, uid);
  OpenTab();
  game.Run("tap Btn_Board_Slot_Machine\nwait-for PopupBoardInfo 1");

  // A cloud load puts another record in place of the one on screen.
  UserData loaded = Player().GetUD();
  loaded.BoardModuleList.front().Level = 7;
  // The loaded list has storage of its own, which the move below puts in place of the old. A popup
  // that kept a pointer to its record, not the uid, would miss the loaded one.
  loaded.BoardModuleList.reserve(64);
  Player().GetUD() = std::move(loaded);

  game.Run("give Upgrade_Core 10\ntap Btn_Board_Upgrade\nwait 0.3");
  // The loaded level 7 plus one; a change made to the earlier record would not give 8.
  EXPECT_EQ(Player().GetBoardModule(uid)->Level, 8);
  game.Run("expect-text Lv.8");
}

// A module's name takes a second line beside its picture before it shrinks: the long Russian one, which once shrank
// to some three quarters of the others, reads at about its full size as every other language's does.
TEST(BoardInfoTest, AModulesNameReadsAtAboutItsFullSizeInEveryLanguage) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    // Each language starts a game of its own, and with no fixture here the errors are taken at the
    // end of each pass.
    Driver game({.language = language});
    game.WaitForLobby();
    game.Run("give Upgrade_Core 40\n equip Machine_Speaker\n progress 0 5 1\n wait 0.6\n tap Btn_Tab_Board\n wait 0.6");
    game.Run("tap Btn_Board_Slot_Machine\n wait-for PopupBoardInfo\n wait 1");
    const Label* name = nullptr;
    PopupManager::Instance().GetPopup("PopupBoardInfo")->node.ForEach([&](Node& node) {
      if (const auto* label = node.TryGet<Label>(); label && node.name == "ModuleName") name = label;
    });
    ASSERT_NE(name, nullptr);
    // Compares the size after fitting with the size the style asks for: a style of 40 may shrink
    // to 32 and no further.
    EXPECT_GE(name->Layout().fontSize, 0.8f * name->style.size) << name->PlainText();
    EXPECT_FALSE(name->Layout().overflows) << name->PlainText();
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace velkaro
