/*
 * Shows one track's reward for a pass level and reports taps to the callback given in SetData. The
 * marks combine three facts: whether the level is reached, whether the reward is taken, and
 * whether the track is bought.
 */
#include "game/adventure/Item_AdventurePassReward.h"

#include "engine/ui/Button.h"
#include "game/adventure/AdventurePassRules.h"
#include "game/model/GameRoot.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/player/Lookup.h"
#include "game/widgets/IconItem.h"

namespace velkaro {
namespace {

using enum E_PassPurchaseType;

int RewardOf(const PassData& row, E_PassPurchaseType track) {
  return track == Free ? row.reward_n : track == Elite ? row.reward_e : row.reward_m;
}

// These lists hold pass levels, not reward indices.
const std::vector<int>& TakenOn(const AdventurePassRecord& pass, E_PassPurchaseType track) {
  return track == Free ? pass.RecievedRewards_N : track == Elite ? pass.RecievedRewards_E : pass.RecievedRewards_M;
}

}  // namespace

void Item_AdventurePassReward::SetData(E_PassPurchaseType purchaseType, const PassData& data,
                                       std::function<void(Item_AdventurePassReward&)> cb) {
  passPurchaseType = purchaseType;
  passData = &data;
  onClick = std::move(cb);
  rewardIcon->SetItem(RewardOf(data, purchaseType));
  const AdventurePassRecord& pass = adventure::CurrentPass();
  const E_PassPurchaseType tier = pass.PassPurchaseType;
  const bool reached = data.level <= pass.Level;
  const bool taken = IsListed(TakenOn(pass, purchaseType), data.level);
  clear->SetActive(reached && taken);
  // The dot ignores the purchase. On a Free pass at level 7, the untaken Elite reward of level 5
  // shows both dot and lock, without the active effect, and still takes a tap.
  redDot->SetActive(reached && !taken);
  activeEff->SetActive(reached && !taken && tier >= purchaseType);
  lockIcon->SetActive(tier < purchaseType);
  // A level not yet reached takes no tap, whichever track it is on.
  node.Get<Button>().SetInteractable(reached);
  // Once a pass is bought, the free track drops its ad mark. Otherwise owning a skip ticket swaps
  // the ad icon for the ticket's.
  const bool adMarked = purchaseType == Free && tier == Free && data.price_type_n == E_PriceType::Ad;
  const int tickets = GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Ads).ToInt();
  adIcon->SetActive(adMarked && tickets == 0);
  adSkipTicketIcon->SetActive(adMarked && tickets > 0);
}

void Item_AdventurePassReward::OnClick() {
  if (onClick) onClick(*this);
}

}  // namespace velkaro
