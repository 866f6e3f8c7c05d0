/*
 * Draws one currency slot and refreshes it on request. SetItem chooses the item and its icon, then
 * UpdateUI reads the player's stock; the last text shown decides whether the icon jumps.
 */
#include "game/lobby/HUD_Top_Goods.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element HUD_Top_Goods::Describe(std::string name) {
  return ui::Widget<HUD_Top_Goods>([name](HUD_Top_Goods& slot) {
    return theme::Counter(ui::Image().Size(60).Bind(slot.itemImage))
        .Name(name)
        .Size(180, 50)
        .AlignText(TextAlign::Center)
        .Bind(slot.itemAmountText);
  });
}

void HUD_Top_Goods::SetItem(E_ItemType type) {
  itemType = type;
  // Empty means nothing shown yet, so a switch of item doesn't count as a change and the icon
  // stays still.
  shownAmount.clear();
  itemImage->sprite = AtlasManager::Instance().GetItemSprite(type);
  UpdateUI();
}

void HUD_Top_Goods::UpdateUI() {
  const std::string amount = ToAlphabet(GameRoot::UDS().GetItemCount(itemType));
  // Texts are compared, not numbers: a change that leaves the text the same causes no jump.
  if (!shownAmount.empty() && amount != shownAmount) {
    tween::CompleteAll(itemImage->node);
    tween::PunchScale(itemImage->node, 0.3f, 0.3f).Unscaled();
  }
  shownAmount = amount;
  itemAmountText->SetText(amount);
}

}  // namespace velkaro
