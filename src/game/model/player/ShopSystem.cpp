/*
 * Makes a purchase in one pass: logs it, counts it, lets the caller grant the goods, then saves. A
 * refused purchase does none of this.
 */
#include "game/model/player/ShopSystem.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/SendLog.h"

namespace velkaro {

void ShopSystem::InappPurchase(const StoreData& storeData, const std::function<void()>& OnSuccess) {
  if (GameRoot::UDS().RefuseLostPurchase()) return;
  GameRoot::Screens().ShowLoading();
  state = ShopState::Purchasing;
  Const::SendLog("m_purchase_popup", {{"idx", storeData.index}, {"place", EnumName(curLocation)}}, true, false);
  GameRoot::Screens().HideLoading();
  state = ShopState::None;

  // The count and the goods enter the record before the save, so that the save holds both.
  GameRoot::UDS().AddRecordCount(E_RecordCountKeys::BuyInAppCountTotal, 1);
  if (OnSuccess) OnSuccess();
  GameRoot::UDS().Save(true);
  if (GameRoot::PLP().IsSignedIn()) GameRoot::Cloud().UploadUserData({});
}

}  // namespace velkaro
