/*
 * Fills a button's labels and icon; the SetPrice overloads narrow down to the text form, which
 * writes the label. The item and digger forms also set the icon, while the plain number and text
 * forms leave the previous one in place, so a reused button may need SetGoodsIcon too.
 */
#include "game/widgets/PriceButton.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Const.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr const char* kAffordable = "#FFFFFF";
constexpr const char* kUnaffordable = "#E42220";

}  // namespace

void PriceButton::SetPrice(E_ItemType goodsType, BigNumber price) {
  SetPrice(price);
  SetGoodsIcon(AtlasManager::Instance().GetItemSprite(goodsType));
}

void PriceButton::SetPrice(E_DiggerType diggerType, BigNumber price) {
  const int owned = GameRoot::UDS().GetDiggerCount(diggerType);
  // With 3 held against a price of 5 the text reads 3/5 with the 3 in red; holding exactly 5
  // counts as affordable.
  SetPrice(fmt::format("<color={}>{}</color>/{}", price <= owned ? kAffordable : kUnaffordable, Text::Grouped(owned),
                       ToAlphabet(price)));
  SetGoodsIcon(AtlasManager::Instance().GetDiggerSprite(diggerType));
}

void PriceButton::SetPrice(BigNumber price) { SetPrice(ToAlphabet(price)); }

void PriceButton::SetGoodsIcon(Sprite sprite) {
  goodsIcon->sprite = sprite;
  goodsIcon->node.SetActive(static_cast<bool>(sprite));
}

void PriceButton::SetTitle(std::string_view title) {
  titleText->SetText(title);
  titleText->node.SetActive(!title.empty());
}

void PriceButton::SetInteractable(bool isInteractable) {
  button->SetInteractable(isInteractable);
  // This sets the colour of the label as a whole, whereas the digger price carries a colour inside
  // its text, for the held count alone.
  priceText->color = Const::ParseColor(isInteractable ? kAffordable : kUnaffordable);
}

ui::Element theme::PriceButton(std::string name, std::string title, Hue hue) {
  return ui::Widget<velkaro::PriceButton>([=](velkaro::PriceButton& price) {
    const Element cost = ui::Row({.gap = 6}, ui::Image().Size(44).Hidden().Bind(price.goodsIcon),
                                 Text().FontSize(34).Bind(price.priceText));
    const Element face = ui::Column({.gap = -6}, Text(title).Hidden(title.empty()).Bind(price.titleText), cost);
    return Button(name, face, hue).Bind(price.button).Add(RedDot().Hidden().Bind(price.redDot));
  });
}

}  // namespace velkaro
