#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Label;
class Shop_Price_Info;
struct StoreData;

/// "PopupLimitedPack_<row>": one time-limited package, counting down to the end of its offer.
class LimitedPackagePopup final : public RootPopup {
 public:
  void SetData(const StoreData& data);
  void OnClickPurchase();

  Ref<Label> titleText;
  Ref<Label> leftTimeText;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Node> rewardListContent;
  Ref<Node> bonusObj;
  Ref<Label> bonusText;
  Ref<Label> descText;

 private:
  void Start() override;
  void Check();

  const StoreData* storeData = nullptr;
};

}  // namespace velkaro
