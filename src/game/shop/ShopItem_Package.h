#pragma once

#include "game/shop/ShopItem_Root.h"

namespace velkaro {

struct PackageLook;

/// The wide card of a package: its name, its rewards, its stock and its price.
class ShopItem_Package final : public ShopItem_Root {
 public:
  static void Build(Node& root, const PackageLook& look);

  void RefreshUI() override;
  void SetNew(bool isNew) override { newBadge->SetActive(isNew); }

  /// The pictures that give the card its look.
  Image& GetBg() const { return *bg; }
  Image& GetTile() const { return *tile; }
  Image& GetBanner() const { return *banner; }

 private:
  void AddRewardTiles();

  Ref<Node> newBadge;
  Ref<Label> packageTitleText;
  Ref<Label> packageSubTitleText;
  Ref<Node> rewardListContent;
  Ref<Node> bonusObj;
  Ref<Label> bonusText;
  Ref<Label> purchaseLimitText;
  Ref<Image> bg;
  Ref<Image> tile;
  Ref<Image> banner;
  bool initReward = false;
};

}  // namespace velkaro
