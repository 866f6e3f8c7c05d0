#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro {

struct StoreData;

/// Shows how a store row is paid for: nothing, an ad, real money or an item.
class Shop_Price_Info final : public Component {
 public:
  /// An icon beside the price, to lie on a button.
  static ui::Element Row();

  /// The price words, the same in every language like the ad icon beside them.
  static constexpr const char* kFree = "FREE";
  static constexpr const char* kAd = "AD";

  void SetPrice(const StoreData& data);

 private:
  void ShowItemPrice(E_ItemType item, const std::string& text);

  Ref<Image> priceIcon;
  Ref<Node> adIcon;
  Ref<Label> priceText;
};

}  // namespace velkaro
