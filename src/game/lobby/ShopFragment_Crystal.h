#pragma once

#include "game/lobby/ShopFragment_Root.h"

namespace velkaro {

/// The shop's second page, for players who pay in crystals: the crystal products, the bonus of the first purchase and
/// the offerwall.
class ShopFragment_Crystal final : public ShopFragment_Root {
 public:
  static ui::Element Describe();

  void RefreshUI() override;

  Ref<Node> firstPurchaseBanner;
  Ref<Node> crystalListContent;

 private:
  void Init() override;
};

}  // namespace velkaro
