#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Shop_Price_Info;
struct StoreData;

/// One step of the ad-skip ladder, and the banner that offers a single step elsewhere. Either buys its row only after
/// the step before it was bought, and shows what the row gave once it is.
class AdSkipPackageItem : public Component {
 public:
  static ui::Element Describe();

  void SetData(const StoreData& data, Action action);
  virtual void UpdateUI();
  virtual void OnClickPurchase();

  Ref<Label> titleText;
  Ref<Node> lockIcon;
  Ref<Node> checkIcon;
  Ref<Node> rewardContainer;
  Ref<Node> soldoutObj;
  Ref<Node> priceBtn;
  Ref<Node> freeBtn;
  Ref<Node> freeBtnRedDot;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Label> purchaseLimitText;

 protected:
  /// Alerts and does nothing while the row before is not bought.
  bool CheckOrder() const;
  void Buy();

  const StoreData* storeData = nullptr;
  Action refreshAction;
};

/// The offer of one ad-skip row on another screen.
class AdSkipPackageBanner final : public AdSkipPackageItem {
 public:
  static ui::Element Describe();

  void UpdateUI() override;
  void OnClickPurchase() override;
};

/// The row before this one in the player's ladder, or null for the first.
const StoreData* PreviousAdSkipRow(const StoreData& row);
/// "Popup/Popup_SkipAdPack" and the row's place on the ladder.
std::string AdSkipTitle(const StoreData& row);

}  // namespace velkaro
