#pragma once

#include "game/shop/ShopItem_Root.h"

namespace velkaro {

/// The small card of a product with a single reward. It wears a red dot while a free offer is in stock.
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
};

}  // namespace velkaro
