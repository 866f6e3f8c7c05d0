#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/lobby/HUD_Top.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

struct StoreData;
class IconItem;
class Shop_Price_Info;

/// A product of the adventure shop.
class Item_AdventureShop final : public Component {
 public:
  Ref<Image> bg;
  Ref<Node> timerIcon;
  Ref<IconItem> rewardIcon;
  Ref<Label> infoText;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Node> soldOutObj;
  Ref<Node> lockedObj;

  void SetData(const StoreData& data, Action cb);
  void UpdateUI();
  void OnClickPurchase();
  const StoreData* GetData() const { return storeData; }

 private:
  const StoreData* storeData = nullptr;
  Action refreshCb;
};

/// The shelves of the three galaxies, each opening when the player reaches its galaxy.
class AdventureShopPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<HUD_Top> topHUD;
  Ref<Node> listContainer;
  Ref<Label> leftTimeText;

  void CheckLeftTime();

 private:
  void Start() override;
};

/// The dot on the screen's shop button, until the shop has been opened that day.
class Adventure_ShopButton final : public Component {
 public:
  Ref<Node> redDot;

  void CheckRedDot();

 private:
  void Start() override;
};

}  // namespace velkaro
