/*
 * Switches a button between its ad look and its ticket look. `UpdateUI` reads the ticket count
 * afresh and chooses the icon and the description. `SetDesc` stores its text and goes through
 * `UpdateUI`, so the ticket count keeps precedence. Nothing here watches the count, so a change in
 * tickets shows only at the next update.
 */
#include "game/widgets/AdButton.h"

#include "game/model/GameRoot.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

BigNumber TicketCount() { return GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Ads); }

}  // namespace

void AdButton::UpdateUI() {
  const bool hasTicket = TicketCount() > 0;
  // Only the ticket's icon may be missing; `adsIcon` must be bound.
  if (itemIcon) itemIcon->node.SetActive(hasTicket);
  adsIcon->node.SetActive(!hasTicket);
  if (hasTicket) {
    SetTicketCount();
  } else {
    ShowDesc(ownDesc);
  }
}

// Shows tickets held over tickets needed: with three it reads "3/1".
void AdButton::SetTicketCount() { ShowDesc(fmt::format("{}/1", TicketCount().ToString())); }

void AdButton::SetDesc(std::string_view desc) {
  ownDesc = desc;
  UpdateUI();
}

void AdButton::SetOnClickListener(Action onClick) {
  // Clearing first keeps a second call from making one tap run two actions.
  button->onClick.Clear();
  button->onClick.Add(std::move(onClick));
}

void AdButton::SetButtonEnable(bool enable) {
  button->SetInteractable(enable);
  redDot->SetActive(enable);
}

void AdButton::ShowDesc(std::string_view text) {
  descText->SetText(text);
  descText->node.SetActive(!text.empty());
}

ui::Element theme::AdButton(std::string name, std::string title) {
  return ui::Widget<velkaro::AdButton>([=](velkaro::AdButton& ad) {
    const Element texts = ui::Column({.gap = -8}, Text(title, Style::Heading).FontSize(36).Bind(ad.titleText),
                                     Text(Style::Small).Hidden().Bind(ad.descText));
    const Element face = ui::Row({.gap = 12}, Icon("Ad", 56).Bind(ad.adsIcon),
                                 ItemIcon(E_ItemType::Ticket_SKip_Ads, 60).Hidden().Bind(ad.itemIcon), texts);
    return Button(name, face, Hue::Blue).Bind(ad.button).Add(RedDot().Hidden().Bind(ad.redDot));
  });
}

}  // namespace velkaro
