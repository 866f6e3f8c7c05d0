/*
 * Picks the icon and text that state a store row's price, by its price type.
 */
#include "game/shop/Shop_Price_Info.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"
#include "platform/Services.h"
#include "platform/services/Store.h"

namespace velkaro {

ui::Element Shop_Price_Info::Row() {
  return ui::Widget<Shop_Price_Info>([](Shop_Price_Info& info) {
    return ui::Row({.gap = 8}, ui::Image().Size(48).Hidden().Bind(info.priceIcon),
                   theme::Icon("Ad").Hidden().Bind(info.adIcon),
                   theme::Text(theme::Style::Heading).FontSize(36).Bind(info.priceText));
  });
}

void Shop_Price_Info::SetPrice(const StoreData& data) {
  const PriceData& price = GetPriceData(data);
  // Both icons go off first, since a row may be set again with another type and each case turns on
  // only what it needs.
  priceIcon->node.SetActive(false);
  adIcon->SetActive(false);
  switch (price.price_type) {
    case E_PriceType::Free:
      return priceText->SetText(kFree);
    case E_PriceType::Ad:
      // A skip ticket stands in for the ad: with 3 tickets the button shows the ticket's icon and
      // "3/1", with none the ad icon.
      if (const int tickets = GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Ads).ToInt(); tickets > 0) {
        return ShowItemPrice(E_ItemType::Ticket_SKip_Ads, fmt::format("{}/1", tickets));
      }
      adIcon->SetActive(true);
      return priceText->SetText(kAd);
    case E_PriceType::RealMoney:
      // The store words this price itself; the table's number is not shown.
      return priceText->SetText(Online().store->PriceText(GetSku(data)));
    case E_PriceType::Item:
      return ShowItemPrice(price.item_type, Text::Grouped(price.price));
  }
}

void Shop_Price_Info::ShowItemPrice(E_ItemType item, const std::string& text) {
  priceIcon->sprite = AtlasManager::Instance().GetItemSprite(item);
  priceIcon->node.SetActive(true);
  priceText->SetText(text);
}

}  // namespace velkaro
