/*
 * Fills a page with a tile for each game of the cross-promotion table except the one it is opened
 * for, and pays the reward when a tile calls back. `Set` does the filling, called either by the
 * opener or by `SetWhenLoaded`, which first waits for the tables; `bCreateSlot` lets only the
 * first call build tiles. A payment runs from the tile's callback to `Reward`, which adds the
 * campaign name to the save, and the next page built reads that same list to mark the paid games.
 */
#include "game/crosspromo/PageCrossPromotion.h"

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/crosspromo/AppInstaller.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/RewardData.h"
#include "game/model/tables/keyed/CrossPromotionInfo.h"
#include "game/model/tables/keyed/Tables.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

constexpr const char* kTileTemplate = "Item_CrossPromotion";

const Halvorn::CrossPromotionInfo* Games() {
  const Halvorn::Tables* tables = Halvorn::Tables::Instance();
  return tables ? tables->GetTable<Halvorn::CrossPromotionInfo>() : nullptr;
}

}  // namespace

void PageCrossPromotion::Start() {
  RootPopup::Start();
  if (!bCreateSlot) SetWhenLoaded();
}

Task<> PageCrossPromotion::SetWhenLoaded() {
  if (!Halvorn::Tables::IsCreate()) {
    PopupManager::Instance().ShowLoading();
    const ScopeGuard hide([] { PopupManager::Instance().HideLoading(); });
    co_await Halvorn::Tables::Create();
  }
  // The opener may have called `Set` during the wait, so the flag is tested again.
  if (!bCreateSlot) Set(APP_IDX::Velkaro, {});
}

void PageCrossPromotion::Set(APP_IDX appMyIdx_, Action onReward_) {
  appMyIdx = appMyIdx_;
  onReward = std::move(onReward_);
  if (!bCreateSlot) {
    bCreateSlot = true;
    // Ends with the last tab showing; `SelectNextFrame` brings back `curTab` one frame later.
    for (int i = 0; i < static_cast<int>(list_toggle.size()); ++i) ChangeTab(static_cast<CPTab>(i), false);

    const Halvorn::CrossPromotionInfo* games = Games();
    const Halvorn::CrossPromotionInfoData* mine = games ? games->GetData(static_cast<int>(appMyIdx)) : nullptr;
    if (!mine) {
      Log::Warning("The cross-promotion table has no row for {}", EnumName(appMyIdx));
    } else {
      channel = mine->campaign_name;
      for (const Halvorn::CrossPromotionInfoData& row : games->DataList) {
        if (row.idx == mine->idx) continue;
        // The template lays parentHybird under the first tab and parentTycoon under the second, so
        // genre 0 lands in the Tycoon tab and other genres in Recommand.
        Node& parent = row.genre != 0 ? *parentHybird : *parentTycoon;
        auto& tile = Instantiate(kTileTemplate, parent).Get<CrossPromotionComponent>();
        listItem.emplace_back(tile);
        const auto& rewarded = GameRoot::UDS().GetUD().InhouseRewardList;
        const bool reward = std::ranges::find(rewarded, row.campaign_name) != rewarded.end();
        tile.Set(row.idx, kSpriteAtlas, reward, channel,
                 Bind(*this, [this, idx = row.idx, ref = Ref(tile)] { Reward(idx, ref); }));
      }
    }
  }
  SelectNextFrame();
}

Task<> PageCrossPromotion::SelectNextFrame() {
  co_await NextFrame();
  ChangeTab(curTab, false);
}

void PageCrossPromotion::ChangeTab(CPTab tab, bool /*on*/) {
  for (int i = 0; i < static_cast<int>(list_toggle.size()); ++i) {
    const bool isCurrent = i == static_cast<int>(tab);
    if (list_toggle[i]) list_toggle[i]->Play(isCurrent ? "Selected" : "Normal");
    if (i < static_cast<int>(list_tap_object.size())) list_tap_object[i]->SetActive(isCurrent);
  }
}

void PageCrossPromotion::Reward(int idx, Ref<CrossPromotionComponent> tile) {
  const Halvorn::CrossPromotionInfo* games = Games();
  const Halvorn::CrossPromotionInfoData* row = games ? games->GetData(idx) : nullptr;
  if (!row) return;
  const bool isInstalled = !row->package_id.empty() && AppInstaller::CheckAndroidAppInstalled(row->package_id);
  // An installed game pays, and so does one with pre_register 1 that is not installed. Otherwise
  // the tile keeps its badge, and the next return from the link asks again.
  if (!isInstalled && row->pre_register != 1) return;

  if (onReward) onReward();
  UserDataSystem& player = GameRoot::UDS();
  player.GetUD().InhouseRewardList.push_back(row->campaign_name);
  const RewardData& reward = RewardData::Map().at(kRewardIndex);
  player.AddItem(reward);
  // Saved after both changes, so the paid mark and the item go into the same save.
  player.Save(true);
  PopupManager::Instance().ShowRewardPopup({{reward.type, reward.amount}});
  // With `reward` true the tile hides its badge and no longer calls back on a return.
  if (tile) tile->Set(idx, kSpriteAtlas, true, channel, {});
}

}  // namespace velkaro
