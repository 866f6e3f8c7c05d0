/*
 * Shows one medal's reward as a tile and lets the player claim it. Describe lays out the tile,
 * SetReward gives it a grade and a reward, and UpdateUI chooses the locked, claimable or claimed
 * look from the season record. A tap on a claimable tile reaches OnClickRecieve, which notes the
 * claim in that record, grants the item, saves and redraws. Without a season the score counts as 0
 * and nothing as claimed.
 */
#include "game/events/OneTimeRankGradeReward.h"

#include "game/events/EventLook.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/OneTimeRankGradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

int MyGrade() {
  EventOneTimeRecord* season = Season();
  const RankUser* me = season ? season->GetMyRankData() : nullptr;
  return Const::GetRankGrade(me ? me->Score : 0);
}

bool IsClaimed(int grade) {
  const EventOneTimeRecord* season = Season();
  return season && std::ranges::count(season->RankGradeRewardReceivedList, grade) > 0;
}

}  // namespace

ui::Element OneTimeRankGradeReward::Describe(int grade) {
  return ui::Widget<OneTimeRankGradeReward>([grade](OneTimeRankGradeReward& item) {
    // A locked reward's padlock hangs on the tile's corner, as a locked pass reward's does, so that what the medal
    // gives still shows.
    const auto tile =
        theme::ItemTile(104)
            .Add(theme::Icon("Lock", 40).Name("Lock").Anchor(anchor::kTopLeft).At(-10, 8).Bind(item.lockIcon))
            .Add(theme::Icon("Check", 64).Anchor(anchor::kCenter).Bind(item.checkIcon))
            .Add(theme::RedDot().Bind(item.redDot))
            .Bind(item.reward);
    // The whole tile takes the tap while the reward waits, so that the tile's own item view gives way to the claim.
    const auto claim = ui::Stack()
                           .Fill()
                           .OnTap(item, &OneTimeRankGradeReward::OnClickRecieve)
                           .Name(fmt::format("Btn_Grade_{}", grade))
                           .Bind(item.recieveButton);
    // Enough for the medal to be drawn before SetReward: while rewardIdx is still 0, UpdateUI
    // stops after the medal.
    item.rankGrade = grade;
    return ui::Column({.gap = 2}, theme::RankGradeIcon(64).Bind(item.medal), ui::Stack(tile, claim)).Width(kWidth);
  });
}

void OneTimeRankGradeReward::SetReward(int grade, int idx) {
  rankGrade = grade;
  rewardIdx = idx;
  UpdateUI();
}

void OneTimeRankGradeReward::UpdateUI() {
  medal->SetRankGrade(rankGrade);
  if (rewardIdx == 0) return;
  reward->SetItem(rewardIdx);
  const bool reached = MyGrade() >= rankGrade;
  // With rankGrade 3, a player at grade 2 sees the padlock; at grade 3 or above, the check if 3 is
  // in the received list, otherwise the red dot and the tap area.
  const bool claimed = reached && IsClaimed(rankGrade);
  lockIcon->SetActive(!reached);
  checkIcon->SetActive(claimed);
  redDot->SetActive(reached && !claimed);
  recieveButton->SetActive(reached && !claimed);
}

void OneTimeRankGradeReward::OnClickRecieve() {
  EventOneTimeRecord* season = Season();
  // Tested again at the tap, because the button shows only what held at the last UpdateUI; a grade
  // already in the list is not paid twice.
  if (!season || IsClaimed(rankGrade) || MyGrade() < rankGrade) return;
  season->RankGradeRewardReceivedList.push_back(rankGrade);
  const RewardData& row = RewardData::RewardDataMap.at(rewardIdx);
  GameRoot::UDS().AddItem(row);
  // Comes after both the claim and the item are in the player's data, so that one save holds the
  // two together.
  GameRoot::UDS().Save(true);
  PopupManager::Instance().ShowRewardPopup(rewardIdx);
  UpdateUI();
  SendLog();
}

void OneTimeRankGradeReward::SendLog() const {
  Const::SendLog("m_mini_reward",
                 {{"event_type", Const::GetOneTimeEventGroup()}, {"idx", rewardIdx}, {"name", event::NameParam()}},
                 true, false);
}

}  // namespace velkaro
