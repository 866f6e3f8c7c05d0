#pragma once

#include "engine/scene/Component.h"

namespace velkaro {

class Image;
class Label;
struct StoreData;

/// Shows how a store row is paid for: nothing, an ad, real money or an item.
class Shop_Price_Info final : public Component {
 public:
  void SetPrice(const StoreData& data);

  Ref<Image> priceIcon;
  Ref<Node> adIcon;
  Ref<Label> priceText;
};

}  // namespace velkaro
