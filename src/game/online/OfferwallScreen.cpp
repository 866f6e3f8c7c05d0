/*
 * Lays out a card for each entry of `kOffers` and lets each be taken once per opened screen. An
 * index ties together the offer, its button and its done mark, from the building of the rows to
 * the tap. Earnings leave through `onEarn` as offers are tapped, and `onClose` runs when the
 * screen is destroyed.
 */
#include "game/online/OfferwallScreen.h"

#include "base/Text.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// `OnClickOffer` looks up the button and the mark by the offer's index, so the rows have to be
// built in the order of `kOffers`. The mark starts hidden in the same place as the button.
ui::Element OfferRow(OfferwallScreen& screen, int index) {
  const OfferwallScreen::Offer& offer = OfferwallScreen::kOffers[index];
  const auto pay = ui::Row({.gap = 6}, ui::Image("Online/Miner").Size(40),
                           theme::Text("+" + Text::Grouped(offer.amount), Style::Heading));
  return theme::Card(ui::Row({.gap = 18}, ui::Image(offer.picture).Size(110),
                             theme::Text(Term(offer.term), Style::CardBody).MaxWidth(250).Wrap().Flex(),
                             ui::Stack(theme::Button(fmt::format("Btn_Offer_{}", index), pay, theme::Hue::Green)
                                           .MinSize(190, 92)
                                           .OnTap(screen, [index, &screen] { screen.OnClickOffer(index); })
                                           .Bind(screen.offerButtons),
                                       theme::Icon("Check", 72).Hidden().Bind(screen.doneMarks))))
      .Width(640)
      .Padding(20);
}

}  // namespace

void OfferwallScreen::Build(Node& root) {
  auto& screen = root.Add<OfferwallScreen>();
  ui::Elements rows;
  for (int i = 0; i < std::ssize(kOffers); ++i) rows.push_back(OfferRow(screen, i));
  const auto content =
      ui::Column(
          {.gap = 24}, theme::Text(Term("Offerwall/Title"), Style::Title).Tint(theme::kGold),
          theme::Text(Term("Offerwall/Desc"), Style::Body).MaxWidth(600).Wrap(), ui::Column({.gap = 18}, rows),
          theme::Text(Term("Offerwall/Fine_Print"), Style::Small).Tint(theme::kCream).Alpha(0.8f).MaxWidth(600).Wrap())
          .Fill({0, 40, 0, 0});
  theme::Overlay(root,
                 ui::Gradient(Color::Hex(0x103a44), Color::Hex(0x1c6b5a))
                     .Fill()
                     .Add(ui::Image("UI/Pattern").Fill().Tiled().Alpha(0.06f))
                     .Add(content)
                     .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -18)),
                 {.motion = theme::OverlayOptions::Motion::SlideUp});
}

void OfferwallScreen::Show(std::function<void(int)> earn, std::function<void()> onClosed) {
  onEarn = std::move(earn);
  onClose = std::move(onClosed);
}

void OfferwallScreen::OnClickOffer(int index) {
  // A button already hidden means the offer is taken, so a second tap pays nothing. `at` also
  // throws on an index out of range before `kOffers` is read with it.
  if (!offerButtons.at(index)->node.IsActiveSelf()) return;
  offerButtons[index]->node.SetActive(false);
  doneMarks.at(index)->SetActive(true);
  SoundManager::Instance().PlaySfx("sfx_coin_move");
  // Index 1, for example, hands on 120. Without a callback the offer is still marked as done.
  if (onEarn) onEarn(kOffers[index].amount);
}

void OfferwallScreen::OnDestroy() {
  RootPopup::OnDestroy();
  // Emptied before the call, so that the callback cannot run twice.
  if (auto closed = std::exchange(onClose, {})) closed();
}

namespace {
// The name has to equal `HvTapjoyProp::kScreen`, by which `ShowOffers` opens this screen.
const Template kOfferwallScreen{"PageOfferwall", OfferwallScreen::Build};
}  // namespace

}  // namespace velkaro
