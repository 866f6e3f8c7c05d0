/*
 * Shows the rank and score a player finished with, above a grid of the rewards they earned. Build
 * lays out the dialog and binds its labels and grid, the Add methods put rewards into that grid,
 * and Start writes the figures from the season record and plays the reward sound. The popup only
 * displays rewards: it neither adds them to the player's data nor saves.
 */
#include "game/events/OneTimeRankingRewardPopup.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/RewardGrid.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

const Template kRankingReceive{"PopupRankingReceive", OneTimeRankingRewardPopup::Build};

}  // namespace

void OneTimeRankingRewardPopup::Build(Node& root) {
  auto& popup = root.Add<OneTimeRankingRewardPopup>();
  const auto rank = ui::Stack(theme::Rays(theme::kGold, 360).Anchor(anchor::kCenter),
                              ui::Image("Event/Laurel").Anchor(anchor::kCenter),
                              theme::Text(Style::Huge).Tint(theme::kGold).Bind(popup.myRankText))
                        .Size(360, 220);
  const auto score = ui::Row({.gap = 12}, theme::Text(Term("Popup/RankReward_Score"), Style::Muted),
                             theme::Text(Style::Heading).Bind(popup.myScoreText));
  // Four tiles of 112 with three gaps of 12 take 484, which fits the dialog's width of 680.
  const auto content = ui::Column(
      {.gap = 16}, theme::Text(Term("Popup/RankReward_Desc"), Style::Muted), rank, score,
      theme::DarkWell(
          theme::RewardGrid({.columns = 4, .tileSize = 112, .gap = 12, .rows = 2.5f, .delay = 0.2f, .stagger = 0.06f})
              .Bind(popup.rewards))
          .FillWidth(),
      theme::Confetti(36), theme::PositiveButton(Term("Common/Common_Positive")));
  theme::Dialog(root, Term("Popup/RankReward_Title"), content, {.width = 680, .hue = theme::Hue::Gold, .dark = true});
  popup.SetOnClickPositiveListener(Bind(popup, &OneTimeRankingRewardPopup::OnClickClose));
}

// Turns the table's amount into a BigNumber and passes it to the overload below. All of these use
// the grid bound in Build, so they need the popup to be built first.
void OneTimeRankingRewardPopup::AddReward(const RewardData& data) { AddReward(data.type, BigNumber(data.amount)); }
void OneTimeRankingRewardPopup::AddReward(E_ItemType type, BigNumber amount) { rewards->Add(type, amount); }
void OneTimeRankingRewardPopup::AddReward(E_ItemType type, int amount) { rewards->Add(type, amount); }
void OneTimeRankingRewardPopup::AddGear(E_GearType gearType) { rewards->AddGear(gearType); }

void OneTimeRankingRewardPopup::Start() {
  RootPopup::Start();
  const EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  // Reads the stored last result, not the current standing that the ranking popup shows. Without a
  // season both figures read 0.
  myRankText->SetText(fmt::format("{}", season ? season->MyLastRank : 0));
  myScoreText->SetText(Text::Grouped(static_cast<double>(season ? season->MyLastScore : 0)));
  SoundManager::Instance().PlaySfx("sfx_reward", 1, 0, false);
}

}  // namespace velkaro
