#pragma once

#include <functional>

#include "engine/ui/Element.h"

namespace velkaro {

class Shop_Price_Info;
struct StoreData;

/// The base of the shop's cards: it shows a store row's price, whether it is sold out and when it comes back. A card
/// only reports taps; buying is up to its screen.
class ShopItem_Root : public Component {
 public:
  void SetData(const StoreData& data, std::function<void(ShopItem_Root&)> clickCb);
  /// Throws before `SetData`.
  const StoreData& GetData() const;

  void OnClickPurchase();
  virtual void RefreshUI();
  virtual void SetNew(bool /*isNew*/) {}

 protected:
  void Awake() override;

  /// Parts for the cards' templates. The cover fills the card while the row is sold out.
  ui::Element BuyButton();
  ui::Element SoldOutCover();

 private:
  void CheckRefillTime();

  const StoreData* storeData = nullptr;
  std::function<void(ShopItem_Root&)> onClickPurchase;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Node> soldoutObj;
  Ref<Node> refillLefttimeObj;
  Ref<Label> refillLeftTimeText;
};

}  // namespace velkaro
