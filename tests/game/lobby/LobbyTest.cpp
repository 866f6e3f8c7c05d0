/*
 * Plays the lobby through a Driver, whose script lines tap, wait and state expectations, while
 * some steps reach straight into the game's singletons to set up or inspect state. Tests on the
 * LobbyTest fixture start once the lobby is up and must leave no logged error behind, so one that
 * provokes an error has to collect it with TakeErrors before it ends. The LobbyWordsTest cases
 * build their own Drivers, because language and window size are given at construction, and
 * therefore check for errors themselves.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/lobby/Fragment_Dungeon.h"
#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/NextGalaxyInfo.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

// Zero means that the package has yet to offer itself. Tests write 0 here to make the offer due
// again.
constexpr const char* kDragonOfferShown = "is_show_iron_dragon_buy_popup_before";

class LobbyTest : public testing::Test {
 protected:
  void SetUp() override { game.WaitForLobby(); }
  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  // The last two numbers of `progress` are the stage and the level: "0 1 5" shows as Stage 1-5.
  void Arrive(std::string_view progress) { game.Run(fmt::format("progress {}\nwait 0.6", progress)); }
  static UserDataSystem& Player() { return GameRoot::UDS(); }
  static double Held(E_ItemType type) { return Player().GetItemCount(type).ToDouble(); }

  Driver game;
};

TEST(LobbyWordsTest, TheStageAndStepHeadingsAreTheGamesOwnWordsInEveryLanguage) {
  Driver game({.language = "ru"});
  game.WaitForLobby();
  // The game runs in Russian, so finding "Stage" in Latin letters shows that these headings are
  // not translated.
  game.Run(
      "progress 0 1 5\nwait 1\nexpect-text Stage 1-5\ntap Btn_Dungeon\nwait-for Fragment_Dungeon\nexpect-text Stage 1");
  // The dungeon page is itself listed among the popups, so this closes it before the guide quest
  // is shown.
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().ShowGuideQuestPopup();
  game.Run("wait-for PopupGuideQuest\nexpect-text STEP 1");
  EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
}

// The stage's pill between the columns of side entries keeps clear of their buttons in the longest language, from the
// crystal mine's on the right at 1-4 to the time-limited offers' on the left further on, in every window shape.
TEST(LobbyWordsTest, TheStagePillKeepsClearOfTheSideEntriesInRussian) {
  for (const Vec2 size : {Vec2{540, 960}, Vec2{450, 1100}, Vec2{1200, 1600}}) {
    Driver game({.size = size, .language = "ru"});
    game.WaitForLobby();
    int beside = 0;
    for (const char* progress : {"0 1 4", "0 4 5"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", progress, size.x, size.y));
      game.Run(fmt::format("progress {}\nwait 1.5", progress));
      const std::vector<Node*> pills = game.FindAll("StagePill");
      ASSERT_EQ(pills.size(), 1u);
      const Rect pill = pills.front()->GetRect()->Bounds();
      for (const Node* button : game.TappableButtons()) {
        const Rect bounds = button->GetRect()->Bounds();
        // Those beside the pill: the side entries, not the top bar above it or the planet's arrows below.
        if (bounds.max.y < pill.min.y || bounds.min.y > pill.max.y) continue;
        ++beside;
        EXPECT_FALSE(bounds.Overlaps(pill)) << button->Path();
      }
    }
    // Guards against an empty pass: if no button stood level with the pill, the loop above would
    // have compared nothing.
    EXPECT_GE(beside, 2) << size.x;
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// The shop's NEW badge, on the foot of its gift, stands clear of the star button below and its red dot in every
// language.
TEST(LobbyWordsTest, TheShopsNewBadgeStandsClearOfTheStarButtonBelowIt) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForLobby();
    game.Run("progress 0 1 4\nwait 1.5");
    const std::vector<Node*> badges = game.FindAll("HUD_Top/NewProduct");
    // The overlap checks below mean something only if the badge and the dot are really on show,
    // hence the assertions on each before comparing.
    ASSERT_EQ(badges.size(), 1u);
    ASSERT_TRUE(badges.front()->IsActive());
    const Rect badge = badges.front()->GetRect()->Bounds();
    Node& star = *game.FindAll("Btn_GuideQuest").at(0);
    const Node* dot = star.Find("RedDot");
    ASSERT_TRUE(dot && dot->IsActive());
    EXPECT_FALSE(badge.Overlaps(star.GetRect()->Bounds()));
    EXPECT_FALSE(badge.Overlaps(dot->GetRect()->Bounds()));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

TEST_F(LobbyTest, EveryTabEitherOpensItsPageOrSaysWhyNot) {
  // The Digger tab's first visit holds the player in its tutorial, which has a test of its own.
  Player().GetUD().IsRecieveFreeWarpCard = true;
  for (const char* progress : {"0 1 1", "3 5 2"}) {
    Arrive(progress);
    for (const E_LobbyMenu menu : UI_Lobby::kTabMenus) {
      SCOPED_TRACE(fmt::format("{} at {}", menu, progress));
      // Asks the game which tabs are open instead of listing them, so the test holds when the
      // unlocking points move.
      if (LobbyMenus::IsOpen(menu)) {
        game.Run(fmt::format("tap Btn_Tab_{}\nwait 0.5", menu));
        EXPECT_TRUE(Ref(UI_Lobby::Find()->GetFragment(menu))->IsActive());
        // Arrives afresh so that the page just opened does not carry over to the next tab.
        Arrive(progress);
      } else {
        EXPECT_FALSE(game.IsThere(fmt::format("Btn_Tab_{}/Arrow_Pointer", menu)));
        // The alert has to be dismissed before the next tab, or it would still be up when that one
        // is tapped.
        game.Run(fmt::format("tap Btn_Lock_{}\nwait-for PopupAlert 1\nwait-tap Btn_Positive\nwait 0.5", menu));
      }
    }
  }
}

TEST_F(LobbyTest, ANewlyOpenedTabIsPointedAtInEveryVisitUntilItIsTapped) {
  const char* arrow = "Btn_Tab_SlotMachine/Arrow_Pointer";
  // The player starts with 100 coins, so 150 more make 250, past the 200 at which the tab is still
  // locked.
  game.Run("wait 1\ngive Coin_A 150\nwait 1.1\nexpect-text 250");
  EXPECT_TRUE(game.IsThere(arrow));
  // Arriving again counts as another visit. The arrow has not been answered by a tap yet, so it
  // must still be there.
  Arrive("0 1 2");
  EXPECT_TRUE(game.IsThere(arrow));

  game.Run("pretend-spun\ntap Btn_Tab_SlotMachine");
  EXPECT_FALSE(game.IsThere(arrow));
  Arrive("0 1 2");
  EXPECT_FALSE(game.IsThere(arrow));
}

// The guide quest's banner wraps its words, but never between the stage and the word that names it.
TEST(LobbyWordsTest, AGuideQuestsStageStaysWithItsWordInEveryLanguage) {
  const struct {
    const char* language;
    const char* word;
  } cases[] = {{"en", "stage"}, {"ko", "스테이지"}, {"ja", "ステージ"}, {"zh-tw", "關"}, {"ru", "этапа"}};
  for (const auto& [language, word] : cases) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForLobby();
    game.Run("progress 0 2 4\nwait 1");
    const auto labels = Scene::Root().AllInChildren<Label>();
    // Finds the banner by the parts of its text that stay the same in each language, the stage
    // number and the progress count.
    const auto banner = std::ranges::find_if(labels, [](const Label* label) {
      return label->node.IsActive() && Text::Contains(label->PlainText(), "1-4") &&
             Text::Contains(label->PlainText(), "(1/1)");
    });
    ASSERT_NE(banner, labels.end());
    const std::u32string letters = Text::DecodeUtf8((*banner)->PlainText());
    // Maps each letter's index to the height of its line. Glyphs are indexed by letter, which is
    // why the text is decoded to UTF-32 first: "ステージ" is four letters but twelve bytes.
    std::map<int, float> lineOf;
    for (const TextLayout::Glyph& glyph : (*banner)->Layout().glyphs) lineOf[glyph.index] = glyph.pen.y;
    const size_t number = letters.find(U"1-4");
    const size_t named = letters.find(Text::DecodeUtf8(word));
    ASSERT_NE(named, std::u32string::npos);
    // Equal pen heights mean the same line. `number` needs no check of its own, since the banner
    // was chosen for containing "1-4", and at() throws if a letter was given no glyph.
    EXPECT_EQ(lineOf.at(static_cast<int>(number)), lineOf.at(static_cast<int>(named))) << (*banner)->PlainText();
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

TEST_F(LobbyTest, TheSlotMachineAtExactlyItsPriceStaysLockedButShowsItsRedDot) {
  const char* dot = "Btn_Tab_SlotMachine/RedDot";
  EXPECT_FALSE(game.IsThere(dot));
  game.Run("wait 1\ngive Coin_A 100\nwait 1.1\nexpect-text 200");
  // 100 coins at the start plus 100 given equal the price of 200. The red dot lights at equality,
  // while opening takes more.
  EXPECT_FALSE(LobbyMenus::IsOpen(E_LobbyMenu::SlotMachine));
  EXPECT_TRUE(game.IsThere(dot));
}

// The preferences are the player's to edit, and what no play could write there leads nowhere.
TEST_F(LobbyTest, PreferencesThatNoPlayWritesAreTakenAsOnesThatItCould) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The smallest int is a hard case for arithmetic, since negating it overflows. Neither this
  // value nor the weapon number below may raise a notice.
  Prefs().SetInt("last_betting_rate", std::numeric_limits<int>::min());
  Prefs().SetInt("new_planet_weapon", 99);
  game.Run("wait 1.1");
  EXPECT_FALSE(LobbyMenus::HasNotice(E_LobbyMenu::SlotMachine));
  EXPECT_FALSE(LobbyMenus::HasNotice(E_LobbyMenu::Equipment));

  Prefs().SetInt("stsge_clear", -5);
  // The lobby acts on stsge_clear when its scene loads, so the scene is loaded again. A value of 1
  // would announce a new planet, but a negative one must announce nothing.
  PopupManager::Instance().ShowTransition([] { Scene::Load("LobbyScene"); });
  game.Wait(3);
  game.Run("expect /popups []");

  // Counting one more entry from here would overflow a signed int, so the count has to stay at its
  // maximum.
  Prefs().SetInt("enter_stage_1_count", kMax);
  game.Run("wait-tap Btn_Start\nwait-for InGameScene");
  EXPECT_EQ(Prefs().GetInt("enter_stage_1_count"), kMax);
}

TEST_F(LobbyTest, TheArrowsSurviveALongFrameInTheMiddleOfATurn) {
  Arrive("0 2 1");
  game.Tap("Btn_Next");
  // Stretches a single tick to a hundred times its length, so that the turn overshoots its end in
  // one frame. The scale goes back to 1 before the scripted waits.
  Time::SetScale(100);
  game.Tick();
  Time::SetScale(1);
  game.Run("wait 0.3\nexpect-text Stage 3-1\nexpect-lacks /buttons \"Btn_Start\"");
  // The second tap falls into the turn that the first one began and does not count: the view ends
  // on planet 2, not planet 1.
  game.Run("tap Btn_Prev\ntap Btn_Prev\nwait 1\nexpect-text Stage 2-1\nexpect-has /buttons \"Btn_Start\"");
  EXPECT_TRUE(game.IsThere("UnclaimedReward"));
}

// The chest over the back arrow, which says that the previous planet still holds a reward, takes a tap to that planet
// as the arrow does, rather than looking tappable and doing nothing.
TEST_F(LobbyTest, TheChestOverTheBackArrowTakesATapToThePlanetWhoseRewardWaits) {
  Arrive("0 2 1");
  game.Run("wait 1\nexpect-text Stage 2-1");
  const std::vector<Node*> chests = game.FindAll("UnclaimedReward");
  ASSERT_EQ(chests.size(), 1u);
  ASSERT_TRUE(chests.front()->IsActive());
  // Bounds are in canvas units while TapAt takes window coordinates, so the centre has to be
  // converted.
  game.TapAt(Screen::CanvasToWindow(chests.front()->GetRect()->Bounds().Center()));
  game.Run("wait 1\nexpect-text Stage 1-1");
  EXPECT_FALSE(game.IsThere("UnclaimedReward")) << "the first planet has none before it";
}

TEST_F(LobbyTest, ABonusEntryIsFreeUntilItsTimeRunsOut) {
  // Backdates a full bonus. It lasts about 600 seconds, so 597 seconds ago leaves 3, which the
  // wait in Arrive and the one below use up, and 480.4 seconds ago leaves 119.6, shown as 01:59.
  const auto earnBonus = [this](double secondsAgo) {
    GameRecord& record = Player().GetGameRecord(E_GameMode::Stage);
    record.SavedBonusPoint = Const::BONUS_MAX_POINT;
    record.BonusPointSaveDate = TimeSystem::GetCurTime().AddSeconds(-secondsAgo);
    game.Run("pretend-spun");
    Arrive("0 1 2");
  };
  earnBonus(597);
  EXPECT_TRUE(game.CanTap("Btn_Start/BonusTime"));
  game.Wait(3);
  EXPECT_FALSE(game.IsThere("BonusTime"));
  EXPECT_TRUE(game.CanTap("Btn_Start"));

  earnBonus(480.4);
  game.Run("expect-text 01:59\ntap Btn_Start\nwait-for InGameScene");
  // Energy is still at its maximum after entering, which is how the entry proves to have been
  // free.
  EXPECT_EQ(Held(E_ItemType::Energy), Const::MAX_ENERGY);
}

TEST_F(LobbyTest, AFailedLoadUncoversALobbyThatCanBeUsedAgain) {
  game.Run("wait-tap Btn_Start");
  // Swapped in after the tap but before the scene loads, so the load already on its way is the one
  // that fails. Its error is collected below, or TearDown would report it.
  GameRoot::Instance().SetSelectGameMode(E_GameMode::Stage, 99);
  game.Wait(3);
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  game.Run("tap Btn_Start\nwait-for InGameScene");
}

TEST_F(LobbyTest, ASecondTapOnNextGalaxyDoesNothing) {
  Arrive("0 7 1");
  auto& view = *Scene::FindComponent<NextGalaxyInfo>();
  // Calls the handler directly, twice with no frame in between, so the view gets no time to hide
  // or disable its button. The balance is read after the first call, and the second may not change
  // it.
  view.OnClickNextGalaxy();
  const double paid = Held(E_ItemType::Coin_B);
  view.OnClickNextGalaxy();
  game.Run("wait-for PopupRewardReceive\nexpect /save/Chapter 1");
  EXPECT_EQ(Held(E_ItemType::Coin_B), paid);
}

TEST_F(LobbyTest, TheDungeonTakesOneKeyWhenItsCheckFallsWithinTheTransition) {
  Arrive("0 1 5");
  game.Run("tap Btn_Dungeon\nwait 0.7\ntap Btn_Enter\nwait 0.1");
  auto& page = PopupManager::Instance().GetPopup("Fragment_Dungeon")->node.Get<Fragment_Dungeon>();
  EXPECT_FALSE(page.node.Find("Btn_Enter")->Get<Button>().IsInteractable());
  // Goes past the disabled button to the handler itself, which must also refuse a second entry, or
  // a second key would be spent.
  page.OnClickEnterDungeon();
  game.Run("wait-for InGameScene");
  EXPECT_EQ(Held(E_ItemType::Key_A), Const::MAX_KEY_DUNGEON_A - 1);
}

TEST_F(LobbyTest, AClearedDungeonPaysWhatItsPagePromised) {
  Arrive("0 1 5");
  // Worked out before the run, so that clearing the dungeon cannot change the figure it is
  // compared with.
  const double promised =
      (Balancing::GetRewardCoinAmountDungeonA(false) + Balancing::GetFirstClearRewardAmountDungeonA().amount)
          .ToDouble();
  const double before = Held(E_ItemType::Coin_A);
  game.Run("tap Btn_Dungeon\nwait-tap Btn_Enter\nwait-for InGameScene\nbot run\nbot leave");
  EXPECT_GE(Held(E_ItemType::Coin_A) - before, promised);
}

TEST_F(LobbyTest, ComingBackFromARunAnnouncesTheNewPlanetNewGearsAndTheDragonsPackageOnce) {
  const auto comeBack = [this] {
    PopupManager::Instance().CloseAllPopup();
    PopupManager::Instance().ShowTransition([] { Scene::Load("LobbyScene"); });
    game.Wait(3);
  };
  Arrive("0 2 1");
  Prefs().SetInt(kDragonOfferShown, 0);
  Prefs().SetInt("stsge_clear", 1);
  comeBack();
  // The list is compared as a whole, so both the order of the popups and the absence of others
  // count. The second return expects none, which shows that each announcement was used up.
  game.Run(R"(expect /popups ["PopupStageOpen", "PopupNewGearOpen", "PopupPlanetWeaponOpen"])");
  EXPECT_TRUE(Player().HaveGear(E_GearType::Missile));
  comeBack();
  game.Run("expect /popups []");
}

TEST_F(LobbyTest, TheDragonsPackageOffersItselfAtAColdLaunchOnce) {
  Arrive("0 2 1");
  Prefs().SetInt(kDragonOfferShown, 0);
  // The second restart shows that the offer is remembered across launches and not just within one.
  game.Run(R"(restart
              wait-for LobbyScene
              wait 1
              expect-has /popups "PopupPlanetWeaponOpen"
              restart
              wait-for LobbyScene
              wait 1
              expect-lacks /popups "PopupPlanetWeaponOpen")");
}

TEST_F(LobbyTest, TheLockedAdventureNamesTheLevelToClearAndWhereThePlayerStands) {
  // It shows from 4-4 and opens at 5-1, so 4-6 is the last level to clear.
  Arrive("0 4 5");
  game.Run(
      "tap Btn_Adventure\nwait-for PopupAlert\nexpect-text Clear stage 4-6 to set off.\nexpect-text You are at 4-5.");
}

TEST_F(LobbyTest, ALimitedPackageWhoseButtonCannotBeMadeDoesNotOfferItsPopup) {
  constexpr int kGunnerPackage = 200001;
  std::vector<StoreData> rows(StoreData::StoreDataList.begin(), StoreData::StoreDataList.end());
  for (StoreData& row : rows) {
    // Gives the package a button name that cannot be built, so that making its button fails.
    if (row.index == kGunnerPackage) row.addr_key = "Btn_Limited_Unbuilt";
  }
  // The package opens at 1-5; the page looks again once the player stands there.
  Arrive("0 1 3");
  ReplaceRows(std::move(rows));
  // The level is set directly rather than by arriving again, so the page already open is the one
  // that looks for packages with the changed rows.
  Player().GetGameRecord(E_GameMode::Stage).Level = 5;
  UI_Lobby::Find()->stageFragment->CheckLimitedPackageBtns();
  game.Wait(1);
  EXPECT_EQ(game.TakeErrors().size(), 1u) << "the button's failure is logged";
  game.Run(R"(expect-lacks /popups "PopupLimitedPack_200001")");
  // The offer must not be marked as shown, or it would be spent without the player having seen it.
  EXPECT_EQ(Prefs().GetInt(fmt::format("is_show_package_{}_before", kGunnerPackage)), 0);
}

TEST_F(LobbyTest, AChestPromisesOnlyWhatThereIsAPageFor) {
  Arrive("0 1 1");
  game.Run("tap Btn_Level_4\nwait 0.5\nexpect-text Dungeon\nback\nwait 0.5\ntap Btn_Level_6\nwait 0.5");
  // The expectation follows HasPage, so the chest has to promise an unlock exactly when the
  // equipment page exists.
  game.Run(LobbyMenus::HasPage(E_LobbyMenu::Equipment) ? R"(expect-has /texts "Unlocks")"
                                                       : R"(expect-lacks /texts "Unlocks")");
}

TEST_F(LobbyTest, ShortOfCoinsAtTheSlotMachineThePlayerIsLedToWhereTheyAreEarned) {
  game.Run("pretend-spun");
  Arrive("0 1 5");
  // A script prefix that ends in a line break, so that each way out of the popup can be appended.
  // Both runs start with a spin that the coins do not cover.
  const char* lack = "wait-tap Btn_Tab_SlotMachine\nwait-tap Btn_Spin\nwait 0.5\n";
  game.Run(fmt::format("{}tap Btn_FromStage\nwait 0.5\nexpect-has /buttons \"Btn_Start\"", lack));
  game.Run(fmt::format("{}tap Btn_FromDungeon\nwait 0.5\nexpect /popups [\"Fragment_Dungeon\"]", lack));
}

TEST_F(LobbyTest, GrantedChipsFlyToTheSlotMachineWhichTakesThemIn) {
  game.Run("pretend-spun");
  Arrive("0 2 1");
  const RewardData chips{.type = E_ItemType::Chip_Drone, .amount = 2};
  Player().AddItem(chips);
  // AddItem has already granted the chips, and this starts their flight. The tab takes no taps on
  // the next tick and must take them again once the flight is over.
  UI_Lobby::Find()->ShowGearChipParticle(chips);
  game.Tick();
  EXPECT_FALSE(game.CanTap("Btn_Tab_SlotMachine"));
  game.Run("wait 3\nwait-tap Btn_Tab_SlotMachine");
  // Opening the slot machine is what empties the held chips, so the test waits for the list to run
  // out.
  game.WaitUntil([] { return Player().GetHeldGearChips().empty(); });
}

}  // namespace
}  // namespace velkaro
