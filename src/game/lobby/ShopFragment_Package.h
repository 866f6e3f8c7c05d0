#pragma once

#include "game/lobby/ShopFragment_Root.h"

namespace velkaro {

/// The shop's first page: the packages, those on sale first, then the free offers and the crystal event's banner.
class ShopFragment_Package final : public ShopFragment_Root {
 public:
  static ui::Element Describe();

  void InitCrystalEventBanner();
  void OnClickCrystalEventBanner();

  Ref<Node> packageListContent;
  Ref<Node> freeListContent;
  Ref<Node> crystalEventBanner;
  Ref<Button> crystalEventBannerButton;

 private:
  void Init() override;
  void InitFree();
};

/// Whether a bought one-time package has been gone from the shelf long enough to leave it for good.
bool IsRetiredPackage(const StoreData& row);

}  // namespace velkaro
