#pragma once

#include <vector>

#include "game/model/player/UserDataSystem.h"
#include "game/model/tables/PriceData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

/// One purchase on its way from price to goods. Whatever it waits for holds a copy, so that it ends with the price it
/// was offered at and with its own callbacks, whatever is bought or spent meanwhile.
class PendingPurchase {
 public:
  PendingPurchase(const StoreData& data, PurchaseOptions options);

  /// Takes the price in the way its type asks and, if that succeeds, ends with `SetPurchaseResult`.
  void CheckPurchase() const;
  void SetPurchaseResult(bool success) const;

 private:
  void PurchaseByFree() const;
  void PurchaseByAd() const;
  void PurchaseByIAP() const;
  void PurchaseByItem() const;
  bool CanPayInItems() const;
  void PayInItems() const;
  void Deliver() const;
  void OnRewardPopupClosed(const std::vector<int>& rewards) const;

  StoreData data;
  PriceData price;
  PurchaseOptions options;
};

}  // namespace velkaro
