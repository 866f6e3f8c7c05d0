/*
 * Plays the slot machine through the running game and follows the chips from the draw to the
 * player's gears. A test queues a seed that brings a chosen outcome, taps the spin, and then waits
 * for the round to end or cuts it short. The result is judged by Credited, which counts the chips
 * a gear has received even after they were spent on levels, and by the gears on the pay line.
 * Other tests cover the price and the bet, chips held until a visit to the tab, the lucky spin,
 * chip packages and the popup for new gears.
 */
#include "game/slots/SlotMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/lobby/PackageBuyInfoPopup.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/slots/ChipRewardParticle.h"
#include "game/slots/Item_MyChip.h"
#include "game/slots/SlotMachine_GearLvUpButton.h"
#include "game/slots/SlotRules.h"
#include "game/slots/popups/NewGearOpenPopup.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"
#include "support/FakePorts.h"

namespace velkaro {
namespace {

using enum E_ItemType;
using namespace SlotRules;

// The game starts afresh for each test, with the slot machine's tab open. Outcomes are chosen
// through seeds and not by setting a result, so the real draw and payment run. Amounts are
// compared as differences wherever a test has spun or raised levels before.
class SlotMachineTest : public testing::Test {
 protected:
  /// A player with coins, who has spun before and is not yet offered lucky spins.
  SlotMachineTest() {
    game.Run("wait-for LobbyScene\n give Coin_A 1000000\n pretend-spun");
    OpenTab();
  }

  void OpenTab() {
    game.WaitForLobby();
    game.Run("wait 0.5\n wait-tap Btn_Tab_SlotMachine\n wait 0.5");
  }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  // Looked up on each call, because a restart or a scene load replaces the machine. A reference
  // kept across one of them would point at a destroyed object.
  static SlotMachine& Machine() { return *Scene::FindComponent<SlotMachine>(); }

  /// Every chip that the gear has ever been credited.
  static int Credited(E_GearType gear) {
    // A level-up takes its cost out of the chip count, so the costs of the levels reached are
    // added back. A gear at level 2 with 3 chips left counts 3 plus the costs of levels 0 and 1,
    // which keeps the sum unchanged by the level-up itself.
    int chips = Player().GetGearChipCount(gear);
    for (int level = 0; level < Player().GetGearLevel(gear); ++level) chips += Balancing::GetGearLevelUpCost(level);
    return chips;
  }
  static std::map<E_GearType, int> Credited() {
    std::map<E_GearType, int> all;
    // Gears without a chip get an entry as well, so two of these maps can be compared whole, and a
    // lookup with at finds any gear of the list.
    for (const E_GearType gear : slotItemTypes) all[gear] = Credited(gear);
    return all;
  }
  static int TotalCredited() {
    int total = 0;
    for (const E_GearType gear : slotItemTypes) total += Credited(gear);
    return total;
  }

  /// So high that no spin brings a level-up, and the controls come back while the chips still fly.
  static void MakeLevelsDear() {
    // This replaces the whole record, and Credited then includes the cost of 900 levels. Take any
    // amount to compare with after this call, not before it.
    for (const E_GearType gear : UnlockedGears()) Player().GetUD().Gears[gear] = {.GearType = gear, .Level = 900};
  }

  // Tries seeds from 0 upwards until one gives the outcome. The start index has to be drawn first,
  // as in a spin, because the outcome depends on the state which that draw leaves behind. The
  // rarest outcome comes in about 15 of 100 seeds, so the search is short.
  static int SeedFor(int outcome) {
    for (int seed = 0;; ++seed) {
      Random::Seed(seed);
      DrawStartIndex();
      if (DrawOutcome() == outcome) return seed;
    }
  }
  // Seeds are used in the order they were queued, one for a paid spin. One left unused would
  // decide a later spin instead.
  static void QueueSeed(int seed) { Player().GetUD().RandomSeeds.push_back(seed); }

  void Spin(int outcome) {
    QueueSeed(SeedFor(outcome));
    game.Run("wait-tap Btn_Spin");
  }

  /// Until the last chip is home and the popups are closed.
  void Finish() {
    // The button can come back while chips still fly, so a second wait follows it. The level-up
    // popup is closed last, since landing chips can bring it up.
    game.WaitUntil([] { return Machine().spinButton->IsInteractable(); }, "the round to end", 60);
    game.WaitUntil([this] { return !game.IsThere("FlyingChips/Chip"); });
    PopupManager::Instance().ClosePopup("PopupUpgradeLevelUp");
    game.Wait(0.3f);
  }

  /// The gears that the player sees on the pay line.
  static std::vector<E_GearType> PayLine() {
    std::vector<E_GearType> line;
    for (const Ref<SlotReel>& reel : Machine().slotParentsObjects) {
      for (const Ref<SlotMachine_RewardIcon>& icon : reel->icons) {
        if (!icon->IsLive() || std::abs(icon->node.LocalPosition().y) > 1) continue;
        EXPECT_EQ(icon->node.Get<SpriteRenderer>().sprite, slots::GearArt(icon->GetGearType()));
        line.push_back(icon->GetGearType());
      }
    }
    return line;
  }

  // What a round must give back however it ended: the clock at normal speed after a possible
  // speed-up, the navigation open to touch, and the spin ready for a tap.
  void ExpectFree() {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UI_Lobby::Find()->navPreventTouch->IsActive());
    EXPECT_TRUE(Machine().spinButton->IsInteractable());
  }

  Driver game;
};

TEST_F(SlotMachineTest, SeededSpinsMatchTheOdds) {
  constexpr int kSpins = 100'000;
  std::map<int, double> outcomes, starts;
  for (int seed = 0; seed < kSpins; ++seed) {
    // Half of the seeds are negative, from -50,000 to 49,999. As the seeds are fixed, the shares
    // come out the same on each run, and the tolerance of 0.005 is about three standard deviations
    // for this many draws.
    Random::Seed(seed - kSpins / 2);
    starts[DrawStartIndex()] += 1.0 / kSpins;
    outcomes[DrawOutcome()] += 1.0 / kSpins;
  }
  EXPECT_NEAR(outcomes[kJackpot], 0.15, 0.005);
  EXPECT_NEAR(outcomes[kTwoAlike], 0.35, 0.005);
  EXPECT_NEAR(outcomes[kAllDifferent], 0.5, 0.005);
  // Just the indices that were drawn have an entry, so this size shows that all four came up and
  // that no fifth did.
  ASSERT_EQ(starts.size(), 4);
  for (const auto& [index, share] : starts) EXPECT_NEAR(share, 0.25, 0.005);
}

TEST_F(SlotMachineTest, EachOutcomePaysTheGearsThatTheReelsShow) {
  for (const auto [outcome, chips] : {std::pair{kAllDifferent, 16}, {kTwoAlike, 21}, {kJackpot, 26}}) {
    const std::map<E_GearType, int> before = Credited();
    const int totalBefore = TotalCredited();
    Spin(outcome);
    Finish();

    const std::vector<E_GearType> line = PayLine();
    ASSERT_EQ(line.size(), 3);
    // The value of an outcome is also the number of gears alike. They are counted from the first
    // reel, so with two alike the first reel must be one of the pair.
    EXPECT_EQ(std::ranges::count(line, line[0]), outcome);
    EXPECT_EQ(TotalCredited() - totalBefore, chips);
    for (const auto& [gear, count] : Credited()) {
      // Compares two yes-or-no answers: a gear gained chips exactly when it stands on the pay
      // line. This catches a gear paid without being shown as well as one shown without being
      // paid.
      EXPECT_EQ(count > before.at(gear), std::ranges::count(line, gear) > 0) << EnumName(gear);
    }
  }
}

TEST_F(SlotMachineTest, TheBetScalesThePriceAndIsRemembered) {
  const auto& analytics = GameRoot::Install<FakeAnalytics>();
  const BigNumber coins = Player().GetItemCount(Coin_A);
  // The bet goes from x1 to x2 and then to x5.
  game.Run("tap Btn_Bet\n tap Btn_Bet");
  Spin(kAllDifferent);
  game.Wait(1.2f);
  // With one use counted a spin costs 205, so five cost 1,025. The bet adds five uses at once, and
  // at six uses the next spin costs 230, or 1,150 at the same bet.
  EXPECT_EQ(coins - Player().GetItemCount(Coin_A), BigNumber(205 * 5));
  EXPECT_EQ(Machine().spinCostText->Text(), BigNumber(230 * 5).ToString());
  EXPECT_THAT(analytics.last.at("m_roulette"),
              testing::IsSupersetOf({HvParameter("multiple", 5), HvParameter("coin", 205.0), HvParameter("lucky", 0)}));
  EXPECT_EQ(SpinCost(75, 10), BigNumber(5000));

  game.Restart();
  OpenTab();
  EXPECT_EQ(Machine().bettingRateText->Text(), "x5");
  Player().ClearItem(Coin_A);
  game.Run("tap Btn_Spin\n wait 1");
  EXPECT_FALSE(PopupManager::Instance().IsEmpty());
  // One use from before and five from the paid spin. The tap without coins opened a popup and must
  // not have counted.
  EXPECT_EQ(Player().GetUD().SlotMachineUseCount, 6);
}

TEST_F(SlotMachineTest, TheSpinLooksReadyOnlyWhileItCanBePaidAndAsksForCoinsWhenNot) {
  MakeLevelsDear();
  const auto looksReady = [] {
    EXPECT_EQ(Machine().spinButton->node.grey, Machine().handleHub->grey) << "the handle looks as the spin does";
    return !Machine().spinButton->node.grey;
  };
  // Clearing first makes the amount exact whatever was held. The save is needed because the
  // restart that follows reads the player back from it.
  const auto holdCoins = [](BigNumber coins) {
    Player().ClearItem(Coin_A);
    Player().AddItem(Coin_A, coins);
    Player().Save(true);
  };
  // Enough for this spin and a coin short of the next: ready before it, and not once it has been paid.
  holdCoins(Machine().GetSpinCost() + SpinCost(Player().GetUD().SlotMachineUseCount + 1, 1) - BigNumber(1));
  game.Restart();
  OpenTab();
  EXPECT_TRUE(looksReady());
  Spin(kAllDifferent);
  Finish();
  EXPECT_FALSE(looksReady());

  const int spins = Player().GetUD().SlotMachineUseCount;
  game.Run("tap Btn_Spin\n wait 0.5");
  EXPECT_TRUE(PopupManager::Instance().GetPopup("PopupLackItem")) << "a tap still says what is lacking";
  EXPECT_EQ(Player().GetUD().SlotMachineUseCount, spins);
  PopupManager::Instance().ClosePopup("PopupLackItem");
  game.Wait(0.5f);

  holdCoins(Machine().GetSpinCost());
  game.Restart();
  OpenTab();
  EXPECT_TRUE(looksReady());
}

TEST_F(SlotMachineTest, ARestartDoesNotReplayASeed) {
  QueueSeed(SeedFor(kJackpot));
  QueueSeed(SeedFor(kAllDifferent));
  Player().SaveNow();
  // Each restart comes right after the tap, so the payment and the removal of the seed must both
  // be in the save by then. If the first seed were played again, the second total would be 52 and
  // not 42.
  for (const int total : {26, 26 + 16}) {
    game.Run("wait-tap Btn_Spin\n restart");
    OpenTab();
    EXPECT_EQ(TotalCredited(), total);
  }

  // With no seed stored, the first spins of several launches still differ.
  std::set<std::vector<E_GearType>> lines;
  // Each pass waits for the reels to stop, since PayLine reads them at rest. Several launches are
  // compared because two alone could match by chance.
  for (int launch = 0; launch < 4; ++launch) {
    game.Run("wait-tap Btn_Spin\n wait 4");
    lines.insert(PayLine());
    game.Restart();
    OpenTab();
  }
  EXPECT_GT(lines.size(), 1);
}

TEST_F(SlotMachineTest, EveryPaidChipIsCreditedOnceHoweverTheSpinIsCutShort) {
  // The first three end with the slot tab open again, so that Finish can find the machine and its
  // button. Pausing never leaves the tab.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"leaving the tab", [this] { UI_Lobby::Find()->ForceClickTabMenu(UI_Lobby::kStageTab), OpenTab(); }},
      {"leaving the lobby", [this] { Scene::Load("LobbyScene"), game.Tick(), OpenTab(); }},
      {"quitting", [this] { game.Restart(), OpenTab(); }},
      {"pausing", [this] { game.Run("pause\n resume"); }},
  };
  // The pass with level-ups has to come first, because the levels raised by MakeLevelsDear stay
  // for the rest of the test.
  for (const bool levelsUp : {true, false}) {
    if (!levelsUp) MakeLevelsDear();
    for (const auto& [name, interrupt] : interruptions) {
      // On the reels, in the drop, at rest, and early and late in the flight.
      for (const float seconds : {0.5f, 3.0f, 4.2f, 4.75f, 5.2f}) {
        SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
        const int before = TotalCredited();
        Spin(kAllDifferent);
        game.Wait(seconds);
        interrupt();
        // The interruption must settle the whole payment at once, with no help from Finish. The
        // same check after Finish shows that no chip arrived a second time.
        EXPECT_EQ(TotalCredited() - before, 16);
        Finish();
        EXPECT_EQ(TotalCredited() - before, 16);
        ExpectFree();
      }
    }
  }
}

TEST_F(SlotMachineTest, ChipsThatWereInFlightAtACrashAreCollectedAtTheNextVisit) {
  Spin(kAllDifferent);
  game.WaitUntil([] { return TotalCredited() > 0; });
  ASSERT_LT(TotalCredited(), 16);
  // Chips still on their way belong to the running round, so the machine must not offer them for a
  // second collection.
  EXPECT_FALSE(Machine().HasChipsToCollect());
  Player().SaveNow();
  // With automatic saving off, the restart cannot write the rest of the flight. The save keeps the
  // half-paid state of the line above, as after a crash, and the next visit has to make up the
  // difference.
  Player().AutoSaveEnable(false);
  game.Restart();
  game.WaitForLobby();
  ASSERT_LT(TotalCredited(), 16);

  OpenTab();
  Finish();
  EXPECT_EQ(TotalCredited(), 16);
  EXPECT_TRUE(Player().GetHeldGearChips().empty());
}

TEST_F(SlotMachineTest, ARecordLoadedDuringASpinIsNotChargedItsChips) {
  // A full copy from before the spin. Putting it back during the spin replaces the record that
  // paid, so the chips of that round must not reach the new one.
  const UserData loaded = Player().GetUD();
  Spin(kJackpot);
  Player().GetUD() = loaded;
  Finish();
  EXPECT_EQ(TotalCredited(), 0);
  EXPECT_TRUE(Player().GetHeldGearChips().empty());
}

TEST_F(SlotMachineTest, SpinningAgainDuringTheFlightNeitherLosesNorRetypesChips) {
  MakeLevelsDear();
  // Three taps take the bet from x1 through x2 and x5 to x10, so the jackpot pays 260 chips and
  // the next spin 160.
  game.Run("tap Btn_Bet\n tap Btn_Bet\n tap Btn_Bet");
  std::map<E_GearType, int> expected = Credited();
  Spin(kJackpot);
  game.WaitUntil([this] { return game.CanTap("Btn_Spin"); }, "the flight", 60);
  const E_GearType won = PayLine().at(0);
  // Makes sure that some chips are still in the air, without which the second spin would prove
  // nothing.
  ASSERT_LT(Credited(won), expected[won] + 260);
  for (const Ref<SlotMachine_Chip>& chip : Machine().glass->chips) {
    // A chip that calls itself in the glass must really lie within its bounds. Chips outside are
    // let through if they say so.
    ASSERT_TRUE(Machine().glass->node.GetRect()->Bounds().Contains(chip->node.Position()) || !chip->IsInGlass());
  }

  // The gear's present credit is taken out and its credit from before the jackpot put in, which
  // gives the total from before both spins, though part of the jackpot has already landed.
  const int before = TotalCredited() - Credited(won) + expected[won];
  Spin(kAllDifferent);
  expected[won] += 260;
  game.Wait(1);
  // One second into the new spin the old flight must be paid in full and to the gear that won it,
  // with nothing yet credited for the new round.
  EXPECT_EQ(Credited(), expected);
  Finish();
  EXPECT_EQ(TotalCredited() - before, 260 + 160);
  // The two rounds paid 420 chips, yet the glass holds 260, the size of the larger one, so chip
  // objects are used again and do not pile up.
  EXPECT_EQ(Machine().glass->chips.size(), 260);
}

TEST_F(SlotMachineTest, TheHandleLooksLockedWhileAJackpotPaysAndIsItselfAgainAfter) {
  MakeLevelsDear();
  Node& handle = Machine().handleButton->node;
  // The grey look may be set on the handle or on any node above it, so the search climbs to the
  // root.
  const auto looksLocked = [&handle] {
    for (const Node* at = &handle; at; at = at->Parent()) {
      if (at->grey) return true;
    }
    return false;
  };
  const auto spins = [] { return Player().GetUD().SlotMachineUseCount; };
  ASSERT_FALSE(looksLocked());

  Spin(kJackpot);
  game.WaitUntil([] { return Machine().jackpotEffect->IsActive(); }, "the jackpot");
  EXPECT_TRUE(looksLocked());
  const int paid = spins();
  // A pull while the jackpot pays must do nothing, which the unchanged count of spins shows after
  // the round.
  game.Tap(handle);
  Finish();
  EXPECT_EQ(spins(), paid);

  EXPECT_FALSE(looksLocked());
  game.Tap(handle);
  game.WaitUntil([&] { return spins() == paid + 1; }, "a pull of the handle");
  EXPECT_TRUE(looksLocked());
  Finish();
  EXPECT_FALSE(looksLocked());
}

TEST_F(SlotMachineTest, ACollectionTakesWhatItPouredAndKeepsWhatCameLater) {
  game.Run("progress 0 1 3\n give Chip_Drone 30\n give Chip_DiceBuster 20");
  OpenTab();
  EXPECT_FALSE(game.CanTap("Btn_Spin"));
  // These 7 arrive after the pour has begun. The collection credits the 30 it started with, and
  // the 7 stay held for the next one.
  game.Run("give Chip_Drone 7\n wait-for PopupUpgradeLevelUp");
  EXPECT_EQ(Credited(E_GearType::Drone), 30);
  EXPECT_EQ(Credited(E_GearType::DiceBuster), 20);
  EXPECT_EQ(Player().GetItemCount(Chip_Drone), BigNumber(7));
  Finish();
  game.Run("expect /popups []");

  // Cut short while the chips are poured, it takes nothing.
  Machine().CheckHeldChips();
  // The restart falls in the middle of the pour, before anything is credited. The chips must still
  // be held then, so that the next visit brings the gear to 30 + 7 = 37, neither more nor less.
  game.Run("wait 0.5\n restart");
  OpenTab();
  Finish();
  EXPECT_EQ(Credited(E_GearType::Drone), 37);
  EXPECT_TRUE(Player().GetHeldGearChips().empty());
}

TEST_F(SlotMachineTest, ChipsGrantedDuringASpinAreCollectedAfterIt) {
  Spin(kAllDifferent);
  game.Run("wait 3\n give Chip_Saw 5");
  // Asked for while the reels are busy, the collection has to wait for the end of the spin. Both
  // amounts must arrive, 16 and 5.
  Machine().CheckHeldChips();
  Finish();
  EXPECT_EQ(TotalCredited(), 16 + 5);
}

TEST_F(SlotMachineTest, AFailureFreesTheControlsAndTheClockAndStillPays) {
  Prefs().SetInt("slotmachine_speed_enable", 1);
  game.options.allowErrors = true;
  Spin(kJackpot);
  game.WaitUntil([] { return Time::Scale() == 4; });
  // Taking the layer away makes the flight of the chips fail. It is kept aside and put back below,
  // to show that the same machine works again after the failure.
  const Ref<Node> layer = std::exchange(Machine().glass->flightLayer, nullptr);
  game.Wait(1.5f);
  EXPECT_FALSE(game.TakeErrors().empty());
  ExpectFree();
  // The jackpot is paid in full although its chips never flew, so the payment does not depend on
  // the animation reaching its end.
  EXPECT_EQ(TotalCredited(), 26);

  Machine().glass->flightLayer = layer;
  game.Run("give Chip_Saw 3");
  Machine().CheckHeldChips();
  Finish();
  EXPECT_EQ(TotalCredited(), 29);
}

TEST_F(SlotMachineTest, TheLuckySpinIsAFreeDoubleJackpotOnceAnHour) {
  game.Run("progress 0 1 3");
  OpenTab();
  MakeLevelsDear();
  Spin(kJackpot);
  Finish();
  // A jackpot brings no offer of a lucky spin, while the two alike that follow do.
  game.Run("expect /popups []");

  Spin(kTwoAlike);
  game.Run("wait-for PopupSpinJackpotAd\n wait 1");
  // The popup opens with both buttons locked, so a tap meant for the machine cannot take or refuse
  // the offer. The script below waits until the spin can be tapped.
  EXPECT_FALSE(game.CanTap("Btn_LuckySpin") || game.CanTap("Btn_Close"));
  const int before = TotalCredited();
  const BigNumber coins = Player().GetItemCount(Coin_A);
  game.Run("wait-tap Btn_LuckySpin\n wait-gone PopupSpinJackpotAd");
  Finish();
  // Twice a jackpot of 26. The coins stay the same, and the use count of 3 is the one from before
  // plus the two paid spins, so the free one is not counted.
  EXPECT_EQ(TotalCredited() - before, 52);
  EXPECT_EQ(Player().GetItemCount(Coin_A), coins);
  EXPECT_EQ(Player().GetUD().SlotMachineUseCount, 3);
  // The x2 is shown for the free spin but not stored, so the player's own bet of 1 is still what a
  // restart would read.
  EXPECT_EQ(Machine().bettingRateText->Text(), "x2");
  EXPECT_EQ(Prefs().GetInt("last_betting_rate", 1), 1);

  Spin(kAllDifferent);
  Finish();
  // This spin falls within the same hour, so no second offer may appear.
  game.Run("expect /popups []");
}

// The popup's words speak of the one gear it shows, or of the several.
TEST(NewGearWordsTest, TheHeadingAndTheNoteFollowTheNumberOfGears) {
  const struct {
    const char* language;
    std::vector<E_GearType> gears;
    const char* heading;
    const char* note;
  } cases[] = {
      {"en", {E_GearType::Missile}, "NEW GEAR!", "Find it among"},
      {"en", {E_GearType::Missile, E_GearType::Saw, E_GearType::MrDynamite}, "NEW GEAR!", "Find them among"},
      {"ru", {E_GearType::Missile}, "НОВОЕ ОРУДИЕ!", "Ищите его среди"},
      {"ru", {E_GearType::Missile, E_GearType::Saw, E_GearType::MrDynamite}, "НОВЫЕ ОРУДИЯ!", "Ищите их среди"},
  };
  // In English just the note changes with the number of gears, while in Russian the heading
  // changes too. Each case starts its own game, since the language is given to the Driver.
  for (const auto& [language, gears, heading, note] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", language, gears.size()));
    Driver game({.language = language});
    game.WaitForLobby();
    PopupManager::Instance().Add<NewGearOpenPopup>("PopupNewGearOpen").SetNewGearList(gears);
    game.Run(fmt::format("wait 0.5\nexpect-text {}\nexpect-text {}", heading, note));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// The preferences are the player's to edit: a bet read back is one that the machine offers, and the next follows it.
TEST_F(SlotMachineTest, ABetReadBackIsOneOfTheMachinesBets) {
  EXPECT_EQ(ChipCount(kJackpot, kBets.back()), 260);
  // The largest int stays as it is: the product of chips and bet stops at the limit and does not
  // overflow into a negative count.
  EXPECT_EQ(ChipCount(kJackpot, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  MakeLevelsDear();
  // Neither the smallest int nor 3 is a bet on offer, so both fall back to x1. A stored 5 is kept
  // and goes on to x10.
  for (const auto [stored, shown, next] :
       {std::tuple{std::numeric_limits<int>::min(), "x1", "x2"}, {3, "x1", "x2"}, {5, "x5", "x10"}}) {
    Prefs().SetInt("last_betting_rate", stored);
    // An index of 0 next to a stored rate of 5 must not win: the machine still shows x5, so the
    // rate decides and the place in the list follows from it.
    Prefs().SetInt("last_betting_rate_index", 0);
    game.Run("restart");
    OpenTab();
    EXPECT_EQ(Machine().bettingRateText->Text(), shown) << stored;
    // Read before the spin, because the price depends on the uses counted up to then, and the bet
    // is added to them afterwards.
    const int uses = Player().GetUD().SlotMachineUseCount;
    const BigNumber coins = Player().GetItemCount(Coin_A);
    Spin(kAllDifferent);
    Finish();
    const int bet = std::stoi(std::string(shown).substr(1));
    EXPECT_EQ(coins - Player().GetItemCount(Coin_A), SpinCost(uses, bet)) << stored;
    EXPECT_EQ(Player().GetUD().SlotMachineUseCount, uses + bet) << stored;
    game.Run("wait-tap Btn_Bet");
    EXPECT_EQ(Machine().bettingRateText->Text(), next) << stored;
  }
}

TEST_F(SlotMachineTest, PackagesAreLabelledByTheirChipsAndBurstTowardsTheTab) {
  SlotMachine_GearLvUpButton& offer = *Machine().myChipObjects.front()->lvUpButton;
  const StoreData package{.reward_list = {1, 2}};
  // The counts 364 and 365 stand on either side of a step, where one chip more moves the label
  // from Lv.15 to Lv.20. The reward rows are replaced before the label is asked for, as it is
  // worked out from them.
  for (const auto [chips, label] : {std::pair{234, "Lv.10"}, {364, "Lv.15"}, {365, "Lv.20"}}) {
    ReplaceRows<RewardData>({{1, Crystal, 500}, {2, Chip_Saw, chips}});
    offer.SetGearType(E_GearType::Saw, package);
    EXPECT_EQ(offer.targetLevelText->Text(), label);
  }

  auto& burst = Instantiate<ChipRewardParticle>("Particle_ChipReward", UI_Lobby::Find()->node);
  int arrived = 0;
  std::vector<int> arrivedAtFinish;
  burst.node.Get<ParticleAttractor>().onParticleFinished.Add([&] { ++arrived; });
  // Notes how many particles had arrived at the moment of the callback. A single entry of 75 shows
  // that it ran once, and not before the 75th particle.
  burst.Show(package, [&] { arrivedAtFinish.push_back(arrived); });
  game.Wait(3);
  EXPECT_THAT(arrivedAtFinish, testing::ElementsAre(75));
}

TEST_F(SlotMachineTest, AChipPackageButtonShowsItsPackageInTheBuyPopupAndGoesOnceSoldOut) {
  SlotMachine_GearLvUpButton& offer = *Machine().myChipObjects.front()->lvUpButton;
  const StoreData& package = StoreData::StoreDataMap.at(200001);
  offer.SetGearType(E_GearType::MachineGun, package);
  // Switched on by hand so that the script can tap it, since this test is about the purchase and
  // not about when the button appears.
  offer.node.SetActive(true);
  game.Run("give Crystal 100000\n wait-tap Btn_GearLvUp\n wait-for PopupItemBuyInfo");

  auto* popup = dynamic_cast<PackageBuyInfoPopup*>(PopupManager::Instance().GetPopup("PopupItemBuyInfo"));
  ASSERT_NE(popup, nullptr);
  // Compares addresses, so the popup must hold the table's own row and not a copy. This is why the
  // package is taken from the store table here and not made up as in the test above.
  EXPECT_EQ(popup->GetStoreData(), &package);
  EXPECT_EQ(popup->bg->color, Const::ParseColor("#008C84"));
  EXPECT_EQ(popup->tile->color, Const::ParseColor("#06545322"));
  EXPECT_EQ(popup->banner->sprite, Art("Item/Item_Gear_MachineGun"));

  game.Run("wait-tap Btn_Positive\n wait-gone PopupItemBuyInfo");
  EXPECT_TRUE(Player().IsPurchasedBefore(package.index));
  EXPECT_FALSE(offer.node.IsActive());
}

}  // namespace
}  // namespace velkaro
