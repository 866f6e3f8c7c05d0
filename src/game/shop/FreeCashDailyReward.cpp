/*
 * Shows the daily reward as a pulsing item tile, a warp card or coins depending on
 * Menu_IsDiggerOpen.
 */
#include "game/shop/FreeCashDailyReward.h"

#include "game/model/rules/Rules.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element FreeCashDailyReward::Describe() {
  return ui::Widget<FreeCashDailyReward>([](FreeCashDailyReward& mark) {
    return theme::Pulse(theme::ItemTile(kSize).Do(theme::TapThrough).Bind(mark.reward), 0.08f, 0.9f)
        .Name("FreeCashDailyReward");
  });
}

int FreeCashDailyReward::RewardIndex() {
  return Conditions::Menu_IsDiggerOpen() ? Const::FC_DAILY_REWARD_WARP_CARD_IDX : Const::FC_DAILY_REWARD_COIN_IDX;
}

// Chosen once at the start, so a tile already on screen keeps its item if that condition changes
// later.
void FreeCashDailyReward::Start() { reward->SetItem(RewardIndex()); }

}  // namespace velkaro
