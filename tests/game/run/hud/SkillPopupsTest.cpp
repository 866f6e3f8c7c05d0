/*
 * Drives whole runs with scripts of taps and waits, and checks the popups that offer skill cards
 * on a level-up, as a bonus and before a run. Several tests take one path: count the skill levels
 * held, open a popup, answer it, then check that the run goes on and that the count rose by just
 * the picks made. Table edits come once the lobby is there and before the run is entered. The last
 * test starts its own game for each language and measures where words and pictures lie instead.
 */
#include "engine/ui/TextCheck.h"
#include "game/run/RunTest.h"
#include "game/run/UIManager.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace velkaro {
namespace {

class SkillPopupsTest : public RunTest {
 protected:
  // Adds the whole requirement of the current level, so it is enough whatever the bar already
  // holds.
  static void LevelUp() { TheRun().AddExp(static_cast<float>(Balancing::GetMaxExp(TheRun().GetLevel()))); }
  // Sums levels rather than kinds, so a skill taken twice counts as two and a repeated card still
  // shows in the difference.
  static int CardsTaken() {
    int count = 0;
    for (E_SkillType skill : TheRun().GetSelectedSkillTypes()) count += TheRun().GetSkillLevel(skill);
    return count;
  }

  // The 1.5 s let a popup finish closing. A time scale of 1 alone would not show that the jump
  // button can be reached again.
  void ExpectRunGoesOn() {
    game.Run("wait 1.5\n expect /popups []\n expect /time_scale 1");
    EXPECT_TRUE(game.CanTap("Btn_Jump"));
  }
};

TEST_F(SkillPopupsTest, WithNoCardToOfferEveryPopupClosesAndTheRunGoesOn) {
  game.WaitForLobby();
  // A maximum of 0 leaves no skill a level to gain, so each of the three popups below opens with
  // nothing to offer.
  EditRows<SkillData>([](SkillData& row) { row.max_level = 0; });
  EnterStill();
  LevelUp();
  ExpectRunGoesOn();
  TheRun().ShowBonusPopup();
  ExpectRunGoesOn();
  PopupManager::Instance().ShowPreSelectPopup();
  ExpectRunGoesOn();
}

TEST_F(SkillPopupsTest, TheBonusGrantsTheCardsShownAndNothingForAnEmptyPool) {
  game.WaitForLobby();
  // The comparison is worked out first, as 0 or 1: worker skills drop to a maximum of 0, and the
  // others keep theirs.
  EditRows<SkillData>([](SkillData& row) { row.max_level *= row.gear_type != E_GearType::Worker; });
  EnterStill();
  const int before = CardsTaken();
  TheRun().ShowBonusPopup();
  game.Run("give Ticket_SKip_Ads 2\n wait 0.5");
  ASSERT_FALSE(game.IsThere("Btn_Card_1"));
  // Read before the tap, because the card's popup has given way to the reward popup by the time
  // the level is compared.
  const E_SkillType shown = game.FindAll("Btn_Card_0").at(0)->Get<Item_SkillCard>().GetSkillData()->skill_type;
  const int level = TheRun().GetSkillLevel(shown);

  game.Run("tap Btn_Ad\n wait 1\n expect /popups [\"PopupIngameAdRecieve\"]\n expect /time_scale 0\n tap Btn_Close");
  EXPECT_EQ(TheRun().GetSkillLevel(shown), level + 1);
  // Together with the line above, this shows that the one level gained was that of the card shown,
  // and that no unseen card came along.
  EXPECT_EQ(CardsTaken(), before + 1);
  ExpectRunGoesOn();
}

TEST_F(SkillPopupsTest, ARerollWhileThePopupOpensStillLetsOneCardBePicked) {
  EnterStill();
  const int before = CardsTaken();
  game.Run("give Ticket_Reload_Skill 3");
  LevelUp();
  // The reroll falls 0.1 s after the level-up, while the popup is still opening. Of the three
  // tickets two are then left, and the pick comes only after the new cards have had 1.1 s.
  game.Run("wait 0.1\n tap Btn_Reroll\n wait 1.1\n expect-has /texts \"2/1\"\n tap Btn_Card_1\n wait 0.2");
  // Checked 0.2 s after the pick, before the popup has had time to go: a second card that still
  // took taps would grant two for one level.
  EXPECT_FALSE(game.CanTap("Btn_Card_0"));
  ExpectRunGoesOn();
  EXPECT_EQ(CardsTaken(), before + 1);
}

TEST_F(SkillPopupsTest, ARerollTappedAfterTheLastPickIsTakenAndThePopupStillCloses) {
  EnterStill();
  const int before = CardsTaken();
  game.Run("give Ticket_Reload_Skill 3");
  LevelUp();
  game.Run("wait 1.1\n tap Btn_Card_0\n wait 0.1\n tap Btn_Reroll");
  // The late reroll is still paid for, 3 - 1 = 2, though there is no pick left to use it on.
  EXPECT_EQ(GameRoot::UDS().GetItemCount(E_ItemType::Ticket_Reload_Skill), BigNumber(2));
  ExpectRunGoesOn();
  EXPECT_EQ(CardsTaken(), before + 1);
}

TEST_F(SkillPopupsTest, ALevelUpOverTheJumpTutorialIsAnsweredFirstByPlayerAndBotAlike) {
  const char* player =
      "wait 1.1\n tap Btn_Card_0\n wait-tap Btn_Jump\n wait 0.5\n expect /popups []\n expect /time_scale 1";
  for (const char* answer : {player, "bot depth 12"}) {
    SCOPED_TRACE(answer);
    game.Run("restart");
    Enter();
    game.Wait(0.5f);
    TheBoard().AddJumpGauge(Board::kFullJumpGauge, true);
    // The tutorial must be up before the level-up, so that the popup opens on top of it.
    TutorialManager::Instance().ShowTutorial(GameUI().GetJumpButton().node, 2, true, 0);
    LevelUp();
    game.Run("wait-for PopupLevelUp\n expect /time_scale 0");
    // Makes sure that the popup really covers the tutorial's target; otherwise the answers below
    // would prove nothing about their order.
    ASSERT_TRUE(TutorialManager::IsBehindPopup(*TutorialManager::Instance().GetTarget()));
    game.Run(answer);
    EXPECT_EQ(TutorialManager::Instance().GetTarget(), nullptr);
  }
}

TEST_F(SkillPopupsTest, TheRunStandsStillUntilTheLastOfTwoLevelUpsIsAnswered) {
  // The board is left free to move here, since one held still would keep its height whatever the
  // popups did.
  Enter();
  game.Wait(0.5f);
  LevelUp();
  LevelUp();
  const float y = TheRun().GetBoardY();
  // One pick closes only the first popup. The 2 s that follow would let the board sink if time ran
  // on between the two, hence the exact comparison of heights.
  game.Run("wait 0.5\n tap Btn_Card_0\n wait 2\n expect /popups [\"PopupLevelUp\"]");
  EXPECT_EQ(TheRun().GetBoardY(), y);
}

TEST_F(SkillPopupsTest, ThePreSelectionTakesThreePicks) {
  EnterStill();
  const int before = CardsTaken();
  PopupManager::Instance().ShowPreSelectPopup();
  // The counter runs through "1/3", "2/3" and "3/3" in the same popup, and each tap waits until
  // the new cards can be taken.
  for (int pick = 1; pick <= 3; ++pick)
    game.Run(fmt::format("wait 1.1\n expect-has /texts \"{}/3\"\n tap Btn_Card_0", pick));
  ExpectRunGoesOn();
  EXPECT_EQ(CardsTaken(), before + 3);
}

TEST_F(SkillPopupsTest, AnEventCardComesWithItsDebuff) {
  game.WaitForLobby();
  game.Run("progress 0 2 2\n enter Event_A\n wait 0.5");
  LevelUp();
  game.Run("wait 0.5\n tap Btn_Card_1");
  // One tap adds two skills, the buff and then its debuff, so they are the last two entries.
  const std::vector<E_SkillType> taken = TheRun().GetSelectedSkillTypes();
  EXPECT_TRUE(Const::IsBuff(taken.at(taken.size() - 2)));
  EXPECT_TRUE(Const::IsDebuff(taken.back()));
}

/// What a text's letters fill, without the room above and below them that its lines leave.
Rect LettersOf(const Label& label) {
  const Rect lines = label.TextBounds();
  const float leading = lines.Height() / static_cast<float>(std::max(label.Layout().lineCount, 1)) * 0.18f;
  return {lines.min + Vec2(0, leading), lines.max - Vec2(0, leading)};
}

/// The texts of the popup that lie under the picture, its own texts aside.
std::vector<std::string> WordsUnder(const Node& popup, const Node& picture, const Rect& area) {
  std::vector<std::string> covered;
  for (const Label* label : const_cast<Node&>(popup).AllInChildren<Label>()) {
    if (!label->node.IsActive() || label->Text().empty() || label->node.IsWithin(picture)) continue;
    if (LettersOf(*label).Overlaps(area)) covered.push_back(label->PlainText());
  }
  return covered;
}

TEST(SkillCardsTest, TheFirstGamesBestPickAndPointerCoverNoWordsInAnyLanguage) {
  // The scripted level-ups recommend the second, the second and the first card; a tap on another brings the pointer.
  const std::pair<int, int> rounds[] = {{1, 0}, {1, 0}, {0, 1}};
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    // A new game for each language, since the scripted level-ups belong to the first game only.
    Driver game({.language = language});
    game.Run("enter Stage");
    for (int round = 1; const auto [recommended, other] : rounds) {
      SCOPED_TRACE(fmt::format("{}, level-up {}", language, round++));
      game.Run(fmt::format("bot to PopupLevelUp\n wait 0.8\n tap Btn_Card_{}\n wait 0.5", other));
      const Node& popup = *game.FindAll("PopupLevelUp").at(0);
      const Node& best = *game.FindAll(fmt::format("Btn_Card_{}/Recommend", recommended)).at(0);
      EXPECT_THAT(WordsUnder(popup, best, best.GetRect()->Bounds()), testing::IsEmpty()) << "under the best pick";
      const Node& pointer = *game.FindAll("Arrow_Pointer").at(0);
      EXPECT_THAT(WordsUnder(popup, pointer, pointer.Get<PointerMark>().Area()), testing::IsEmpty())
          << "under the pointer";
      // Only the recommended card closes the popup. Its going is awaited so that the next round
      // does not find the old one.
      game.Run(fmt::format("tap Btn_Card_{}\n wait-gone PopupLevelUp", recommended));
    }
  }
}

}  // namespace
}  // namespace velkaro
