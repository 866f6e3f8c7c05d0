#pragma once

#include "base/BigNumber.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/enums/DiggerEnums.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro {

/// A button that shows a price and what it is paid in: `theme::PriceButton`.
class PriceButton : public Component {
 public:
  Ref<Button> button;
  Ref<Label> titleText;
  Ref<Label> priceText;
  Ref<Image> goodsIcon;
  Ref<Node> redDot;

  void SetPrice(E_ItemType goodsType, BigNumber price);
  /// Copies of a digger, against those that the player holds.
  void SetPrice(E_DiggerType diggerType, BigNumber price);
  void SetPrice(BigNumber price);
  void SetPrice(std::string_view price) { priceText->SetText(price); }
  /// An empty sprite or title takes no room.
  void SetGoodsIcon(Sprite sprite);
  void SetTitle(std::string_view title);
  void SetRedDot(bool isShow) { redDot->SetActive(isShow); }
  /// The price is red while it is not.
  void SetInteractable(bool isInteractable);
  Button& GetButton() const { return *button; }
};

}  // namespace velkaro
