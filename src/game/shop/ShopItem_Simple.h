#pragma once

#include "game/shop/ShopItem_Root.h"

namespace velkaro {

/// How many more crystals a dollar buys with this crystal pack than with the smallest, in whole percent.
int MoreCrystalsPercent(const StoreData& pack);

/// The small card of a product with a single reward. It wears a red dot while a free offer is in stock, and a crystal
/// pack wears how much more it gives than the smallest.
class ShopItem_Simple final : public ShopItem_Root {
 public:
  /// `heap` is how many of the reward's icon are piled up on it.
  static void Build(Node& root, int heap);

  void RefreshUI() override;

 private:
  std::vector<Ref<Image>> icons;
  Ref<Label> rewardCountText;
  Ref<Label> rewardNameText;
  Ref<Node> redDot;
  Ref<Node> moreBadge;
  Ref<Label> moreText;
};

}  // namespace velkaro
