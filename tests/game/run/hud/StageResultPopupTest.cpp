/*
 * Ends runs in different modes and checks what the result popup shows, what it offers and what
 * reaches the player's account. A test first sets the run's coins, score or depth, then calls
 * `Finish`, and compares the account with a value read beforehand. Breaks for ads are counted from
 * the event log that the game writes to its data folder.
 */
#include <fstream>

#include "base/Text.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/run/RunTest.h"

namespace velkaro {
namespace {

class StageResultPopupTest : public RunTest {
 protected:
  static double Held(E_ItemType type) { return GameRoot::UDS().GetItemCount(type).ToDouble(); }

  void Finish(bool isClear) {
    TheRun().EndGame(isClear, !isClear);
    game.Run("wait-for PopupStageResult\n wait 1.2");
  }

  /// How often the game has asked whether a break for an interstitial is due.
  int BreaksAskedFor() {
    // Read afresh from the start each time, so callers compare two counts. A log that does not
    // exist yet yields no lines and counts as 0.
    std::ifstream file(game.GetPlatform().DataFolder() / "events" / "ad_advisor.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += Text::Contains(line, "_interstitial\"");
    return count;
  }
};

TEST_F(StageResultPopupTest, TheAdAddsFiveTimesTheCoinsOnceAndSavesThem) {
  EnterStill();
  const double stars = Held(E_ItemType::Coin_A);
  // Brings the run to exactly 1000 whatever it has picked up: with 3 held, it adds 997.
  TheRun().AddCoinA(1000 - TheRun().GetCoinA());
  TheRun().AddCoinB(BigNumber(20));
  Finish(true);
  // The ad adds 5 * 1000 to the 1000 earned, hence 6,000. Afterwards only Btn_Okay is left, so the
  // ad cannot be taken twice.
  game.Run(R"(expect-has /texts "+5,000"
              tap Btn_RewardMore
              wait-for PopupRewardReceive
              wait 1
              back
              wait 1.5
              expect-has /texts "6,000"
              expect /buttons ["Btn_Okay"]
              restart)");
  // After the restart the amounts can only come from what was saved.
  game.WaitForLobby();
  EXPECT_EQ(Held(E_ItemType::Coin_A), stars + 6000);
  EXPECT_EQ(Held(E_ItemType::Coin_B), 120);
}

TEST_F(StageResultPopupTest, LeavingAsksForABreakOnlyOnceTheRunHasComeThirtyPercentOfTheWay) {
  // The second share lies right on the threshold, so the limit itself counts as far enough.
  for (const auto& [share, asks] : {std::pair{0.25f, false}, {0.3f, true}}) {
    SCOPED_TRACE(share);
    game.Run("restart");
    EnterStill();
    // Depth is a negative height: a goal of 100 and a share of 0.3 put the board at -30.
    TheBoard().node.SetY(-static_cast<float>(GetGoal(TheRun().GetStageData())) * share);
    Finish(false);
    // Taken once the popup is up, so that only a question asked on leaving is counted.
    const int before = BreaksAskedFor();
    game.Run("tap Btn_Okay\n wait 1");
    EXPECT_EQ(BreaksAskedFor(), before + (asks ? 1 : 0));
  }
}

TEST_F(StageResultPopupTest, AnEventRunPaysNothingAndRaisesThePlayersScore) {
  game.WaitForLobby();
  game.Run("progress 0 2 2\n enter Event_A");
  const double stars = Held(E_ItemType::Coin_A);
  TheRun().AddCoinA(BigNumber(500));
  TheRun().AddScoreForEvent(E_GroundType::Polluted);
  Finish(false);
  game.Run("expect-has /texts \"3,000\"\n expect /buttons [\"Btn_Okay\"]");
  EXPECT_EQ(Held(E_ItemType::Coin_A), stars);
  EXPECT_EQ(GameRoot::UDS().GetOneTimeRecord()->GetMyRankData()->Score, 3000);
}

TEST_F(StageResultPopupTest, AClearedDungeonPaysItsFloorsRewardAndOffersNoAd) {
  game.WaitForLobby();
  game.Run("progress 0 2 2\n enter Dungeon_A\n bot depth 15");
  const ItemAmount floorReward = Balancing::GetFirstClearRewardAmountDungeonA();
  // The reward for a cleared floor and the one for its first clear are both due. Balances of the
  // two coins are summed, so the test does not depend on which of them pays.
  const double due = (Balancing::GetRewardCoinAmountDungeonA(false) + floorReward.amount).ToDouble();
  const double before = Held(E_ItemType::Coin_A) + Held(E_ItemType::Coin_B);
  Finish(true);
  // Read after the end, so that it includes all that the run collected on its way there.
  const double earned = (TheRun().GetCoinA() + TheRun().GetCoinB()).ToDouble();
  EXPECT_DOUBLE_EQ(Held(E_ItemType::Coin_A) + Held(E_ItemType::Coin_B), before + due + earned);
  game.Run("expect /buttons [\"Btn_Okay\"]");
}

}  // namespace
}  // namespace velkaro
