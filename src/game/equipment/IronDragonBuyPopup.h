#pragma once

#include <vector>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconItem;
class Shop_Price_Info;
struct StoreData;

/// "PopupPlanetWeaponOpen": the offer of the iron dragon's package, made once, when the lobby first finds it unlocked.
/// Bought, it points at the Equipment tab where the dragon waits; turned down, its picture flies there as a reminder.
class IronDragonBuyPopup final : public RootPopup {
 public:
  Ref<Node> targetObj;
  Ref<Node> previewContainer;
  std::vector<Ref<IconItem>> rewardList;
  Ref<Shop_Price_Info> priceInfo;

  void SetStoreData(const StoreData& row);
  void OnClickPurchase();

 private:
  void Start() override;

  void PurchaseSuccess();
  void OnWillClose();
  void FlyToEquipmentTab(Node& tab);
};

}  // namespace velkaro
