/*
 * Plays the arcade event's popups, its medals, season results, pass, leaderboard and nickname, and
 * then the crystal mine, in a driven lobby. Tests usually write the season's or the mine's record
 * first and open the popup afterwards, by its HUD button or straight through PopupManager, then
 * compare the nodes, the texts and the record. Both records and the item counts belong to one
 * player, so loops over cases reset what the last round left and close its popup before the next.
 * Game time moves by waits and skip-time, which the countdowns, cool-downs and season changes
 * depend on.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/events/CrystalEventPopup.h"
#include "game/events/EditNickNamePopup.h"
#include "game/events/EventLook.h"
#include "game/events/OneTimePopup.h"
#include "game/events/OneTimeRankGradeReward.h"
#include "game/events/OneTimeRankingPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// A player at 2-4, whose first season of the event has just begun.
class EventScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    game.WaitForLobby();
    game.Run("progress 0 2 4\nwait 0.5");
  }
  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  // The record is dereferenced unchecked, which holds because the lobby has already asked for it
  // by the time SetUp returns. The mine's record is reached in the same way.
  static EventOneTimeRecord& Season() { return *GameRoot::UDS().GetOneTimeRecord(); }
  static CrystalEventRecord& Mine() { return *GameRoot::UDS().GetCrystalEventRecord(); }
  static double Held(E_ItemType type) { return GameRoot::UDS().GetItemCount(type).ToDouble(); }
  std::vector<std::string> Texts() const { return game.Dump(false)["texts"]; }
  // Compares whole texts, so a label that merely contains the words does not count.
  bool ShowsText(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

  Driver game;
};

TEST_F(EventScreensTest, TheGradeStripStartsAtTheFirstMedalNotYetClaimed) {
  // A score of 72,000 reaches grade 3 but not grade 4. With 1 and 2 claimed, 3 is the one medal
  // that can be tapped.
  Season().GetMyRankData()->Score = 72'000;
  Season().RankGradeRewardReceivedList = {1, 2};
  game.Run("tap Btn_HUD_Event_Arcade\nwait 2");
  // Tiles are 134 apart, so passing two claimed medals moves the content to -2 * 134 = -268.
  EXPECT_EQ(game.FindAll("GradeStrip").at(0)->Children().at(0)->LocalPosition().x, -268);
  EXPECT_TRUE(game.CanTap("Btn_Grade_3"));
  EXPECT_FALSE(game.CanTap("Btn_Grade_4"));

  const double coins = Held(E_ItemType::Crystal);
  game.Run("tap Btn_Grade_3\nwait-for PopupRewardReceive");
  EXPECT_EQ(Season().RankGradeRewardReceivedList, (std::vector<int>{1, 2, 3}));
  EXPECT_GT(Held(E_ItemType::Crystal) + Held(E_ItemType::Coin_A), coins);
  game.Run("back\nwait 0.5");
  // A medal that has been claimed cannot be tapped a second time.
  EXPECT_FALSE(game.CanTap("Btn_Grade_3"));
}

TEST_F(EventScreensTest, TheGradeStripScrollsByDragAndFadesItsCutUntilTheLastMedalShowsWhole) {
  Season().GetMyRankData()->Score = 72'000;
  game.Run("tap Btn_HUD_Event_Arcade\nwait 2");
  Node& view = *game.FindAll("GradeStrip").at(0);
  const ClipRect& clip = view.Get<ClipRect>();
  const Rect shown = view.GetRect()->Bounds();
  const Node& more = *view.FindInParents<ScrollCue>()->moreBeyond;
  // Grades count from 1 and children from 0, hence grade - 1. Both rectangles are in the same
  // space, so comparing their left and right edges tells whether the frame cuts the tile.
  const auto whole = [&](int grade) {
    const Rect tile = view.Children().at(0)->Children().at(grade - 1)->GetRect()->Bounds();
    return tile.min.x >= shown.min.x && tile.max.x <= shown.max.x;
  };
  EXPECT_TRUE(whole(1));
  EXPECT_FALSE(whole(4)) << "cut at the frame";
  EXPECT_GT(clip.fadeRight, 0) << "and its cut fades out";
  EXPECT_EQ(clip.fadeLeft, 0);
  EXPECT_TRUE(more.IsActive()) << "with an arrow while more medals lie to the right";

  // The drag takes window points while Bounds gives canvas ones, so every point is converted. The
  // finger moves left by the frame's whole width, and the wait lets the strip come to rest at its
  // end.
  const Vec2 middle = Screen::CanvasToWindow(shown.Center());
  game.Drag(middle, middle - Vec2(Screen::CanvasToWindow(shown.max).x - Screen::CanvasToWindow(shown.min).x, 0), 0.4f);
  game.Wait(2);
  const int last = static_cast<int>(Const::ONE_TIME_RANK_GRADE_REWARD.size());
  EXPECT_TRUE(whole(last)) << "the last medal, whole at the end";
  EXPECT_EQ(clip.fadeRight, 0);
  EXPECT_GT(clip.fadeLeft, 0) << "those passed fade out at the left";
  EXPECT_FALSE(more.IsActive());
}

TEST_F(EventScreensTest, TheGradeStripOpensOnTheLastMedalLeftEvenWherePastTheEndOfItsScroll) {
  // The score is far above the seventh medal's, and six are claimed, so the strip opens six tiles
  // along, at -804, even though a drag could not leave it there.
  Season().GetMyRankData()->Score = 100'000'000;
  Season().RankGradeRewardReceivedList = {1, 2, 3, 4, 5, 6};
  game.Run("tap Btn_HUD_Event_Arcade\nwait 2");
  EXPECT_EQ(game.FindAll("GradeStrip").at(0)->Children().at(0)->LocalPosition().x, -6 * 134);
  EXPECT_TRUE(game.CanTap("Btn_Grade_7"));
}

// A medal not yet reached hangs its padlock on its tile's corner, clear of the middle of its reward's picture, so that
// what it gives can be seen.
TEST_F(EventScreensTest, ALockedMedalsPadlockLeavesWhatItGivesInSight) {
  Season().GetMyRankData()->Score = 72'000;
  game.Run("tap Btn_HUD_Event_Arcade\nwait 2");
  // The locked medals are counted so that the test cannot pass by finding none to check.
  int locked = 0;
  for (OneTimeRankGradeReward* medal : game.FindAll("GradeStrip").at(0)->AllInChildren<OneTimeRankGradeReward>()) {
    const Node* lock = medal->node.Find("Lock");
    ASSERT_NE(lock, nullptr);
    // Reached medals have a Lock node too, but an inactive one.
    if (!lock->IsActive()) continue;
    ++locked;
    const Rect picture = medal->node.Find("Btn_Item/Icon")->GetRect()->Bounds();
    const Rect middle = Rect::Around(picture.Center(), picture.Size() / 2);
    EXPECT_FALSE(lock->GetRect()->Bounds().Overlaps(middle)) << "grade " << medal->rankGrade;
  }
  EXPECT_GE(locked, 2);
}

TEST_F(EventScreensTest, TwoRunsADayThenACountdownToTheReset) {
  // Both runs are marked as used today, so that the popup opens on the countdown.
  Season().EnterDate = TimeSystem::GetCurTime();
  Season().EnterCount = Const::ONE_TIME_MAX_ENTER_COUNT;
  game.Run("tap Btn_HUD_Event_Arcade\nwait 2");
  EXPECT_FALSE(game.CanTap("Btn_Enter"));
  // Only the hours and minutes are compared, since the seconds run on while the popup opens. A
  // little under 21 hours are left, so skipping 21 passes the reset, and the extra 1.1 seconds let
  // the countdown notice it.
  EXPECT_TRUE(std::ranges::any_of(Texts(), [](const std::string& text) { return text.starts_with("20:59:"); }));
  game.Run("skip-time 21\nwait 1.1");
  EXPECT_TRUE(game.CanTap("Btn_Enter"));
  EXPECT_TRUE(ShowsText("2/2"));
}

TEST_F(EventScreensTest, TheLastSeasonsRankPaysItsTierAndEveryTierBelowOnce) {
  struct Case {
    int rank;
    /// The rows paid, a tile each: 14 for the first rank, 2 and 1 below.
    size_t rows;
    /// Those of every better tier down to the rank's own, over their tiles.
    int warpCards;
  };
  for (const auto [rank, rows, warpCards] : {Case{1, 14, 190}, Case{85, 2, 0}, Case{101, 1, 0}}) {
    SCOPED_TRACE(rank);
    // Every round puts the season back to one whose result is still unpaid, because the popup
    // marks it as paid.
    Season().Season = 3;
    Season().MyLastRank = rank;
    Season().IsRankRewardReceived = false;
    Season().EventGroupWhenStarted = 2;
    const double crystals = Held(E_ItemType::Crystal);
    game.Run("tap Btn_HUD_Event_Arcade\nwait-for PopupRankingReceive 5\nwait 1");
    const std::vector<Node*> tiles = game.FindAll("PopupRankingReceive/Btn_Item");
    EXPECT_EQ(tiles.size(), rows);
    // The tiles hold several kinds of item, so the warp cards among them are picked out and added
    // up: 190 for the first rank and none for ranks 85 and 101.
    BigNumber warps;
    for (const Node* tile : tiles) {
      if (tile->Get<IconItem>().GetItemType() == E_ItemType::Warp_Card) warps += tile->Get<IconItem>().GetAmount();
    }
    EXPECT_EQ(warps, BigNumber(warpCards));
    EXPECT_TRUE(Season().IsRankRewardReceived);
    // Paying the result also moves the record from the old event group, 2, to the current one.
    EXPECT_EQ(Season().EventGroupWhenStarted, Const::GetOneTimeEventGroup());
    EXPECT_GE(Held(E_ItemType::Crystal), crystals);
    // The event is closed and opened again in the same round, and this time no result may come up.
    game.Run("tap Btn_Positive\nwait 0.6\ntap Btn_Close\nwait 0.6\ntap Btn_HUD_Event_Arcade\nwait 2.5");
    EXPECT_FALSE(PopupManager::Instance().GetPopup("PopupRankingReceive"));
    game.Run("tap Btn_Close\nwait 0.6");
  }
}

// The season began when the lobby first asked for it, visited or not. Its first week shows no result of a week before;
// after it, a player who never played still stood last on its board of a hundred, with no score, and is paid as such.
TEST_F(EventScreensTest, AFirstVisitShowsLastWeeksRankOnlyOnceAWeekHasPassed) {
  game.Run("tap Btn_HUD_Event_Arcade\nwait 4");
  EXPECT_FALSE(PopupManager::Instance().GetPopup("PopupRankingReceive"));
  EXPECT_EQ(Season().Season, 1);

  // A week is 168 hours, so skipping 200 ends the first season and begins the second.
  game.Run(
      "tap Btn_Close\nwait 0.6\nskip-time 200\nwait 4\ntap Btn_HUD_Event_Arcade\nwait-for PopupRankingReceive 5\nwait "
      "1");
  EXPECT_EQ(Season().Season, 2);
  EXPECT_EQ(Season().MyLastRank, 100);
  EXPECT_EQ(Season().MyLastScore, 0);
  EXPECT_TRUE(ShowsText("100"));
  // Rank 100 still lies above the last tier, which starts at 101, so it is paid its own tier and
  // the one below it.
  EXPECT_EQ(game.FindAll("PopupRankingReceive/Btn_Item").size(), 2u) << "the last two tiers";
}

TEST_F(EventScreensTest, EachTicketGoesIntoTheFloorBeingChargedAndTheLastFillsIt) {
  // 15 tickets fill the first floor, which leaves one of the 16 for the second.
  Season().TicketCount = 16;
  auto& pass = PopupManager::Instance().Add<OneTimePopup>("PopupOneTimeEvent_Upgrade");
  game.Wait(1);
  // Each round asks twice and must spend one ticket. If the second call counted, the 16 would be
  // gone after eight rounds, and the total would not be 15.
  for (int ticket = 1; ticket <= 15; ++ticket) {
    pass.OnClickCharge();
    pass.OnClickCharge();  // Within the cool-down: refused.
    game.Wait(0.06f);
  }
  // Filling the floor moves on to floor 2 and starts its count at 0 again, while the total keeps
  // all 15.
  EXPECT_EQ(Season().CurrentFloor, 2);
  EXPECT_EQ(Season().UseCount, 0);
  EXPECT_EQ(Season().UseCountTotal, 15);
  EXPECT_EQ(Season().TicketCount, 1);
  game.Wait(1.5f);
  // The last ticket goes into floor 2. The charge after it comes with no tickets left, so the
  // total stays at 16.
  pass.OnClickCharge();
  EXPECT_EQ(Season().UseCount, 1);
  game.Wait(0.1f);
  pass.OnClickCharge();
  EXPECT_EQ(Season().UseCountTotal, 16) << "a charge without tickets";
}

TEST_F(EventScreensTest, TheChargeButtonRestsWithoutItsDotOnceEveryFloorIsFull) {
  const int floors = static_cast<int>(Const::GetOneTimeFloorDatas().size());
  Season().TicketCount = 5;
  // When CurrentFloor equals the number of floors, the last one is still being charged; one more
  // means all are full. There are tickets in both cases, so the floor alone decides about the
  // button and its dot.
  for (const auto [floor, canCharge] : {std::pair{floors, true}, std::pair{floors + 1, false}}) {
    SCOPED_TRACE(floor);
    Season().CurrentFloor = floor;
    auto& pass = PopupManager::Instance().Add<OneTimePopup>("PopupOneTimeEvent_Upgrade");
    game.Wait(1);
    EXPECT_EQ(game.CanTap("Btn_Charge"), canCharge);
    EXPECT_EQ(game.IsThere("Btn_Charge/RedDot"), canCharge);
    pass.OnClickClose();
    game.Wait(0.8f);
  }
}

TEST_F(EventScreensTest, ThePassOpensOnTheFirstFloorLeftToClaimAndItsSceneryFollowsTheClimb) {
  // Floor 4 is being charged and floors 1 and 2 are claimed, so 3 is the first one to claim and
  // should open in the middle of the view.
  Season().CurrentFloor = 4;
  Season().RewardReceivedFloorList = {1, 2};
  auto& pass = PopupManager::Instance().Add<OneTimePopup>("PopupOneTimeEvent_Upgrade");
  game.Wait(1);
  ScrollView& scroll = *pass.node.AllInChildren<ScrollView>().at(0);
  EXPECT_NEAR(CenterOf(*game.FindAll("Btn_Floor_3").at(0)).y, CenterOf(scroll.node).y, 2);

  const Node& scenery = *game.FindAll("SceneryBack").at(0);
  // Copied as a number, since the node itself moves with the scroll.
  const float onFloor3 = scenery.LocalPosition().y;
  // The largest offset is the foot of the tower and 0 its top. The higher the view climbs, the
  // lower the scenery sinks, with the ground at 0.
  scroll.SetOffset(scroll.MaxOffset());
  game.Wait(0.2f);
  EXPECT_NEAR(scenery.LocalPosition().y, 0, 0.01f) << "at the tower's foot the scenery stands on the ground";
  scroll.SetOffset(0);
  game.Wait(0.2f);
  EXPECT_LT(scenery.LocalPosition().y, onFloor3 - 50) << "at its top the scenery has sunk";
}

TEST_F(EventScreensTest, TheLeaderboardGrowsPageByPageToAHundredRows) {
  auto& popup = PopupManager::Instance().Add<OneTimeRankingPopup>("PopupOneTimeEvent_Ranking");
  game.Wait(0.6f);
  // Rows are named from 1 without gaps, so the first name not found ends the count. The popup's
  // name in the path keeps the search to this board.
  const auto rows = [&] {
    size_t count = 0;
    while (game.IsThere(fmt::format("{}/Rank_{}", popup.node.name, count + 1))) ++count;
    return count;
  };
  EXPECT_EQ(rows(), 20);
  // Pages hold 20 rows, so four more after the first make 100, and the button then goes away.
  for (const size_t shown : {40, 60, 80, 100}) {
    popup.OnClickLoadMore();
    game.Wait(1);
    EXPECT_EQ(rows(), shown);
  }
  EXPECT_FALSE(game.IsThere("Btn_LoadMore"));
}

TEST_F(EventScreensTest, APlayerRankedEightyOneIsPaidTheLastTwoTiers) {
  std::vector<RankUser>& board = Season().RankList;
  // The others get scores that fall by 100 from 1,000,000, and the player gets 0. The counter
  // moves on for the others alone, so their scores have no gap where the player stood.
  for (int i = 0; RankUser & user : board) user.Score = user.IsMe ? 0 : 1'000'000 - 100 * i++;
  std::ranges::sort(board, std::greater(), &RankUser::Score);
  // Index 80 is rank 81. After the swap the player's score is set halfway between its neighbours',
  // 992,100 and 991,900, so that the score agrees with the place.
  std::swap(*std::ranges::find(board, true, &RankUser::IsMe), board.at(80));
  board.at(80).Score = (board.at(79).Score + board.at(81).Score) / 2;
  // The tiers below mean nothing unless the board really ranks the player 81st.
  ASSERT_EQ(Season().GetMyRank(), 81);

  PopupManager::Instance().Add("PopupOneTimeEvent_Ranking");
  game.Run("wait 0.6\ntap Tab_Rewards\nwait 0.5");
  for (int tier = 0; tier <= 7; ++tier) {
    Node& row = *game.FindAll(fmt::format("Tier_{}", tier)).at(0);
    const auto labels = row.AllInChildren<Label>();
    // A row may hold the label without showing it, so its node must be active as well. Rank 81
    // falls in tier 6, and tier 7 below it is paid too.
    const bool marked =
        std::ranges::any_of(labels, [](Label* label) { return label->node.IsActive() && label->Text() == "Yours"; });
    EXPECT_EQ(marked, tier >= 6) << tier;
  }
  const auto labels = game.FindAll("Tier_7").at(0)->AllInChildren<Label>();
  EXPECT_TRUE(std::ranges::any_of(labels, [](Label* label) { return label->Text() == "Rank 101-999"; }));
}

TEST_F(EventScreensTest, TheRankingsTiersTakeTheirSeasonsColours) {
  // The player's score of 0 ranks last, so that the lowest two tiers are the player's.
  struct Case {
    int season;
    Color lit, plain;
  };
  const Case cases[] = {{1, Color::Hex(0x00ffe1), Color::Hex(0x5b8fbe, 0xa0 / 255.0f)},
                        {2, Color::Hex(0xffef5a), Color::Hex(0xffffff)}};
  for (const auto& [season, lit, plain] : cases) {
    SCOPED_TRACE(season);
    // The season's number chooses the theme, and the theme the popup to open, so it has to be set
    // before Add.
    Season().Season = season;
    RootPopup& popup = PopupManager::Instance().Add(EventTheme::Of(Season()).RankingKey());
    game.Run("wait 0.6\ntap Tab_Rewards\nwait 0.5");
    for (int tier = 0; tier <= 7; ++tier) {
      // The popup's name goes into the path, so that the rows come from this season's ranking. The
      // colour compared is that of the row's first child.
      const Node& row = *game.FindAll(fmt::format("{}/Tier_{}", popup.node.name, tier)).at(0);
      EXPECT_EQ(row.Children().at(0)->Get<Image>().color, tier >= 6 ? lit : plain) << "tier " << tier;
    }
    popup.OnClickClose();
    game.Wait(0.6f);
  }
}

TEST_F(EventScreensTest, ANicknameIsShownAsTypedAndNeverAsMarkup) {
  // The tag must be gone from every label while the name inside it still shows; the second check
  // keeps a board without the name from passing.
  Season().GetMyRankData()->Nickname = "<color=#ff0000>Evil</color>";
  RootPopup& popup = PopupManager::Instance().Add("PopupOneTimeEvent_Ranking");
  game.Wait(0.6f);
  for (const Label* label : popup.node.AllInChildren<Label>()) {
    EXPECT_EQ(label->Text().find("<color"), std::string::npos) << label->Text();
  }
  EXPECT_TRUE(std::ranges::any_of(Texts(), [](const std::string& text) { return text.find("Evil") != text.npos; }));
}

TEST_F(EventScreensTest, TheNameFieldTakesTypingCompositionErasingAndItsLimit) {
  auto& popup = PopupManager::Instance().Add<EditNickNamePopup>("PopupEditName");
  game.Wait(0.6f);
  TextField& field = popup.GetInputField();
  // The control character is dropped, and the syllable still being composed is not part of the
  // text yet, so the field holds just the three letters.
  Input::Get().Type("Dig\x01");
  Input::Get().Compose("엉");
  game.Tick();
  EXPECT_EQ(field.Text(), "Dig");
  // Once typed, the syllable is one character for the eraser though it takes three bytes in UTF-8.
  // The first erase removes it and the second the g, which leaves \"Di\".
  Input::Get().Type("엉");
  Input::Get().Erase();
  Input::Get().Erase();
  game.Tick();
  EXPECT_EQ(field.Text(), "Di");
  // More is typed than the field can take. The limit counts characters and not bytes, hence the
  // decoding before the size is compared.
  Input::Get().Type(std::string(40, 'x'));
  game.Tick();
  EXPECT_EQ(static_cast<int>(Text::DecodeUtf8(field.Text()).size()), field.maxLength);

  game.Run("tap-at 5 5\nwait 0.1");
  Input::Get().Type("more");
  game.Tick();
  EXPECT_EQ(static_cast<int>(Text::DecodeUtf8(field.Text()).size()), field.maxLength) << "typed without the focus";
}

TEST_F(EventScreensTest, ARefusedNameChangesNothingAndAnAcceptedOneGoesOnTheBoard) {
  PopupManager::Instance().Add("PopupEditName");
  // The field takes the typing without being tapped first. The refused name must reach neither the
  // player's data nor the flag that says it was changed.
  game.Run("wait 0.6\ntype Dig Dug\ntap Btn_Confirm\nwait-for PopupAlert\nexpect-text That name can't be used");
  EXPECT_EQ(GameRoot::UDS().GetUD().EventRankingUserTag, "");
  EXPECT_FALSE(GameRoot::UDS().GetUD().IsChangeRankingUserTag);
  // The field still holds the refused name, so four erasures take off the space and \"Dug\". The
  // name that remains is written both to the player's data and to the season's board.
  game.Run("tap Btn_Positive\nwait 0.5\ntap InputName\ntype \\b\\b\\b\\b\ntap Btn_Confirm\nwait 0.5");
  EXPECT_EQ(GameRoot::UDS().GetUD().EventRankingUserTag, "Dig");
  EXPECT_EQ(Season().GetMyRankData()->Nickname, "Dig");
  EXPECT_TRUE(GameRoot::UDS().GetUD().IsChangeRankingUserTag);
}

TEST_F(EventScreensTest, AMiningsWholeYieldIsInThePileEvenWhenThePopupClosesAtOnce) {
  // A paid mining takes 5 picks, so six attempts use 30 of the 50. Dating the free mining now
  // marks it as taken, which leaves the paid one to be tested.
  GameRoot::UDS().AddItem(E_ItemType::Pick, 50);
  Mine().FreeRewardDate = TimeSystem::GetCurTime();
  for (int attempt = 0; attempt < 6; ++attempt) {
    auto& popup = PopupManager::Instance().Add<CrystalEventPopup>("PopupCrystalEvent", E_PopupType::DoNotClose);
    game.Wait(0.3f);
    const int before = Mine().SavedCrystal;
    popup.OnClickMining();
    // The yield is already settled when the click returns, so it can be read before the popup
    // closes, 0.2 seconds into the mining.
    const int yield = popup.GetEarnCrystal();
    ASSERT_GE(yield, 1);
    game.Wait(0.2f);
    popup.OnClickClose();
    game.Wait(0.6f);
    EXPECT_EQ(Mine().SavedCrystal, before + yield);
    // Five minings fill the cart, so without this reset the sixth attempt would be refused.
    Mine().MiningCount = 0;
  }
}

TEST_F(EventScreensTest, AFreeMiningShowsOnlyItsButtonAndThenThePaidOnes) {
  // Three picks are fewer than the 5 a paid mining takes. The free one needs none, so all 3 are
  // still there at the end, after the refusal too.
  GameRoot::UDS().AddItem(E_ItemType::Pick, 3);
  game.Run("tap Btn_HUD_Event_Crystal\nwait-for PopupCrystalEvent\nwait 0.6");
  EXPECT_TRUE(game.CanTap("Btn_MineFree"));
  EXPECT_FALSE(game.IsThere("Btn_Mine"));
  game.Run("tap Btn_MineFree\nwait 3");
  EXPECT_EQ(Mine().MiningCount, 1);
  EXPECT_FALSE(game.IsThere("Btn_MineFree"));
  EXPECT_TRUE(game.CanTap("Btn_Mine"));
  EXPECT_TRUE(ShowsText("3/5"));
  game.Run("tap Btn_Mine\nwait-for PopupAlert\nexpect-text Not enough Pickaxes");
  EXPECT_EQ(Held(E_ItemType::Pick), 3);
}

TEST_F(EventScreensTest, APaidMiningLooksReadyOnlyWhenItCanMineAndOtherwiseStillSaysWhy) {
  struct Case {
    int picks, minings;
    /// What the tap answers, or nothing where it mines.
    const char* refusal;
  };
  // 4 picks are one short and 5 are just enough. With 12 the picks would do, but five minings have
  // filled the cart, so the answer is a different one.
  for (const auto [picks, minings, refusal] : {Case{0, 1, "Not enough Pickaxes"}, Case{4, 1, "Not enough Pickaxes"},
                                               Case{5, 1, nullptr}, Case{12, 5, "The cart is full"}}) {
    SCOPED_TRACE(testing::Message() << picks << " picks, " << minings << " minings");
    // Picks left over from the case before would add to this one's.
    GameRoot::UDS().ClearItem(E_ItemType::Pick);
    GameRoot::UDS().AddItem(E_ItemType::Pick, picks);
    Mine().MiningCount = minings;
    Mine().FreeRewardDate = TimeSystem::GetCurTime();
    auto& popup = PopupManager::Instance().Add<CrystalEventPopup>("PopupCrystalEvent", E_PopupType::DoNotClose);
    game.Wait(0.6f);
    // The button turns grey when it cannot mine but still takes the tap, since the tap is what
    // brings up the reason.
    EXPECT_EQ(game.FindAll("Btn_Mine").at(0)->grey, refusal != nullptr);
    game.Run("tap Btn_Mine\nwait 0.5");
    if (refusal) {
      game.Run(fmt::format("wait-for PopupAlert\nexpect-text {}\ntap Btn_Positive\nwait 0.5", refusal));
      EXPECT_EQ(Mine().MiningCount, minings);
    } else {
      EXPECT_EQ(Mine().MiningCount, minings + 1);
      // Gives the mining time to play out before the popup is closed for the next case.
      game.Wait(3);
    }
    popup.OnClickClose();
    game.Wait(0.6f);
  }
}

TEST_F(EventScreensTest, TakingHomeAnEmptyCartLooksItAndStillSaysToMineFirst) {
  for (const int crystals : {0, 3}) {
    SCOPED_TRACE(crystals);
    // The count is kept in step with the pile: crystals in the cart mean that at least one mining
    // took place.
    Mine().MiningCount = crystals > 0 ? 1 : 0;
    Mine().SavedCrystal = crystals;
    auto& popup = PopupManager::Instance().Add<CrystalEventPopup>("PopupCrystalEvent", E_PopupType::DoNotClose);
    game.Wait(0.6f);
    EXPECT_EQ(game.FindAll("Btn_Collect").at(0)->grey, crystals == 0);
    // With crystals in the cart the look alone is checked, so nothing is taken home here.
    if (crystals == 0) {
      game.Run(
          "tap Btn_Collect\nwait-for PopupAlert\nexpect-text Mine some Crystals first!\ntap Btn_Positive\nwait 0.5");
      EXPECT_EQ(Mine().SavedCrystal, 0);
    }
    popup.OnClickClose();
    game.Wait(0.6f);
  }
}

}  // namespace
}  // namespace velkaro
