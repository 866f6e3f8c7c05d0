/*
 * Fills one pass level's row and handles taps on its three reward cells. A tap is checked against
 * the level reached, then the pass bought, then the ad rules of the free track, and ends in a
 * claim, an alert, an ad or the purchase prompt. A claim can cover more than the tapped cell, so
 * the whole list is refreshed after it.
 */
#include "game/adventure/Item_AdventurePass.h"

#include "engine/render/Label.h"
#include "game/adventure/AdventurePassPopup.h"
#include "game/adventure/Item_AdventurePassReward.h"
#include "game/model/GameRoot.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {

using enum E_PassPurchaseType;
using enum E_PassRewardRecieveType;

float Item_AdventurePass::Width() const { return kWidth; }

float Item_AdventurePass::Height() const { return kHeight; }

// The disc lies outside the row's node, so showing, hiding and destroying the row must each be
// passed on to it.
void Item_AdventurePass::OnEnable() { disc->SetActive(true); }

void Item_AdventurePass::OnDisable() { disc->SetActive(false); }

void Item_AdventurePass::OnDestroy() {
  if (disc) disc->Destroy();
}

void Item_AdventurePass::UpdateSlot(const PassData& data, std::function<void(const PassData&)>) {
  passData = &data;
  levelText->SetText(fmt::format("{}", data.level));
  const auto click = Bind(*this, [this](Item_AdventurePassReward& cell) { OnClickRewardIcon(cell); });
  rewardN->SetData(Free, data, click);
  rewardE->SetData(Elite, data, click);
  rewardM->SetData(Master, data, click);
}

void Item_AdventurePass::OnClickRewardIcon(Item_AdventurePassReward& clickedReward) {
  const AdventurePassRecord& pass = adventure::CurrentPass();
  const int level = clickedReward.GetPassData()->level;
  if (pass.Level < level) return;
  // This comparison relies on the purchase types being ordered from Free up to Master.
  if (pass.PassPurchaseType < clickedReward.GetPassPurchaseType()) {
    if (AdventurePassPopup* popup = AdventurePassPopup::Opened()) popup->OnClickShowBuyPass();
    return;
  }
  if (pass.PassPurchaseType != Free) return RecieveReward(ALL);
  // With the first open ad at level 5, a tap on level 3 claims what comes before the ad, level 5
  // offers the ad, and level 7 is told to take the earlier one first. A result of -1 means no ad
  // stands in the way.
  const int adLevel = adventure::FirstOpenAdLevel(pass);
  if (adLevel == -1) return RecieveReward(ALL);
  if (level < adLevel) return RecieveReward(BEFORE_AD);
  if (level > adLevel) {
    PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Receive_First"));
    return;
  }
  GameRoot::Ads().ShowRewardAd(E_AdReward::AdventurePassFree, E_ResetType::Never,
                               Bind(*this,
                                    [this](bool earned) {
                                      if (earned) RecieveReward(WITH_AD);
                                    }),
                               "adventure_pass_reward");
}

void Item_AdventurePass::RecieveReward(E_PassRewardRecieveType recieveType) {
  AdventurePassRecord& pass = adventure::CurrentPass();
  const std::vector<int> rewards = adventure::TakePassRewards(pass, recieveType);
  // With nothing taken, there is no save, popup or log entry.
  if (rewards.empty()) return;
  for (const int rewardIdx : rewards) GameRoot::UDS().AddItem(rewardIdx);
  GameRoot::UDS().Save(true);
  PopupManager::Instance().ShowRewardPopup(rewards);
  if (AdventurePassPopup* popup = AdventurePassPopup::Opened()) popup->UpdatePassList();
  Const::SendAdventureLog("m_gal_pass", {{"pass_idx", pass.Level}});
}

}  // namespace velkaro
