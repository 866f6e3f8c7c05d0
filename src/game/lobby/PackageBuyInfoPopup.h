#pragma once

#include "game/shell/popups/RootPopup.h"
#include "game/shop/PackageBuyInfo.h"

namespace velkaro {

class Button;
class HUD_Top;
class Image;
class Label;
class Shop_Price_Info;
class ShopItem_Package;
struct StoreData;

/// "PopupItemBuyInfo": one package in full before it is bought. Its opener decides what the buy button (the positive
/// button) does; the popup itself only sells the crystals that the player lacks for it.
class PackageBuyInfoPopup : public RootPopup, public PackageBuyInfo {
 public:
  using PackageBuyInfo::kKey;

  static void Build(Node& root);

  /// Takes the card's look and row.
  void SetPackage(const ShopItem_Package& item);
  void SetStoreData(const StoreData& data);
  void SetStoreData(const StoreData& data, Sprite bannerSprite, Color bgColor, Color tileColor) override;
  void UpdateUI();
  void OnClickPurchaseLackCrystal();

  Button& GetPurchaseButton() const { return *purchaseButton; }
  Node& GetFirstPaymentObj() const { return *firstPaymemtObj; }
  Node& GetPurchaseCrystalObj() const { return *purchaseCrystalObj; }
  Node& GetLackCrystalObj() const { return *lackCrystalObj; }
  const StoreData* GetStoreData() const { return storeData; }

  Ref<HUD_Top> topHud;
  Ref<Image> bg;
  Ref<Image> tile;
  Ref<Image> banner;
  Ref<Label> packageTitleText;
  Ref<Node> rewardListContent;
  Ref<Node> bonusObj;
  Ref<Label> bonusText;
  Ref<Node> lackCrystalObj;
  Ref<Label> lackCrystalText;
  Ref<Node> purchaseCrystalObj;
  Ref<Label> purchaseCrystalText;
  Ref<Shop_Price_Info> purchaseCrystalPrice;
  Ref<Node> firstPaymemtObj;
  Ref<Node> firstPaymemtMarkObj;
  Ref<Label> firstPaymemtRewardText1;
  Ref<Image> firstPaymemtRewardIcon1;
  Ref<Label> firstPaymemtRewardText2;
  Ref<Image> firstPaymemtRewardIcon2;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Button> purchaseButton;

 protected:
  void Start() override;
  virtual void CheckLackCrystal();
  virtual void CheckFirstPurchase();

 private:
  const StoreData* storeData = nullptr;
};

}  // namespace velkaro
