#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace velkaro {

class ShopItem_Root;
struct StoreData;

/// A page of the shop screen. It makes a card for each of its store rows once, when it is first made, and refreshes
/// them in place whenever it is shown again or something is bought.
class ShopFragment_Root : public Component {
 public:
  bool IsInit() const { return isInit; }
  virtual void RefreshUI();
  /// The click of every card: buys its row at the shop.
  void OnClickPurchase(ShopItem_Root& item);
  const std::vector<Ref<ShopItem_Root>>& GetItems() const { return shopItemList; }

 protected:
  void Start() override;
  void OnEnable() override;
  /// Makes the cards. A failure ends it, keeping the cards made so far.
  virtual void Init() = 0;

  /// A card made from the row's own template, given the row and this page's click.
  ShopItem_Root& AddCard(const StoreData& row, Node& parent);

  std::vector<Ref<ShopItem_Root>> shopItemList;

 private:
  bool isInit = false;
};

}  // namespace velkaro
