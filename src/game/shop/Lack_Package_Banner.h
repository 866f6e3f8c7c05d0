#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Shop_Price_Info;
struct PackageLook;
struct StoreData;

/// The slim offer of a package under the lack-item popup.
class Lack_Package_Banner final : public Component {
 public:
  static void Build(Node& root, const PackageLook& look);
  /// Not while it costs crystals that the player neither has nor can buy.
  static bool CanOffer(const StoreData& package);

  /// `action` runs after a purchase. The reward tiles are made by the first call.
  void SetData(const StoreData& storeData, Action action);
  void OnClick();

 private:
  Ref<Label> packageTitleText;
  Ref<Node> rewardListContent;
  Ref<Node> bonusObj;
  Ref<Label> bonusText;
  Ref<Shop_Price_Info> priceInfo;
  Action onPurchase;
  const StoreData* data = nullptr;
  bool initReward = false;
};

}  // namespace velkaro
