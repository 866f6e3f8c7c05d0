#pragma once

#include <functional>

#include "base/Enum.h"

namespace velkaro {

struct StoreData;

enum class ShopState { None, Purchasing };

/// Makes real-money purchases. No store is connected, so each succeeds at once and costs nothing.
class ShopSystem {
 public:
  VELKARO_MEMBER_ENUM(InAppPurchaseLocation, none = -1, shop, popup, hud, banner, oth_prod);

  void Init() { state = ShopState::None; }
  /// Calls `OnSuccess`, which grants the goods, then saves and uploads the save of a signed-in player.
  void InappPurchase(const StoreData& storeData, const std::function<void()>& OnSuccess);

  ShopState state = ShopState::None;
  /// Where the next purchase starts, for analytics. A screen sets it before it buys.
  InAppPurchaseLocation curLocation = InAppPurchaseLocation::none;
};

}  // namespace velkaro
