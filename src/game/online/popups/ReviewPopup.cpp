/*
 * Asks the player for a rating under an arch of stars. The rate button first requests the store's
 * own review and launches it if the store agrees, or else opens the store page; either way the
 * popup then closes, and closing is what records the "rate" mark.
 */
#include "game/online/popups/ReviewPopup.h"

#include "game/online/AwaitAnswer.h"
#include "game/online/OpenLink.h"
#include "game/online/WhileLoading.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/Store.h"

namespace velkaro {
namespace {

constexpr int kStarCount = 5;

/// The stars stand in an arch, and bob out of step.
ui::Element ArchStar(int index) {
  const auto fromMiddle = static_cast<float>(index - kStarCount / 2);
  // For indexes 0 to 4, fromMiddle runs from -2 to 2. The outer stars are thus 76 in size, offset
  // by -44 and turned 24 one way or the other, while the middle one is 96 and upright.
  return theme::Bob(theme::Icon("Star", 96 - 10 * std::abs(fromMiddle)), 6, 1.2f + 0.1f * static_cast<float>(index))
      .At(0, -11 * fromMiddle * fromMiddle)
      .Rotate(-12 * fromMiddle);
}

void BuildReviewPopup(Node& root) {
  auto& popup = root.Add<ReviewPopup>();
  theme::Dialog(root, Term("Popup/PopupReview_Title"),
                ui::Column({.gap = 18}, ui::Row({.gap = 4}, ui::Repeat(kStarCount, ArchStar)),
                           theme::Sway(ui::Image("Online/Miner").Size(200)),
                           theme::Text(Term("Popup/PopupReview_Desc"), theme::Style::CardBody),
                           ui::Row({.gap = 20}, theme::NegativeButton(Term("Popup/PopupReview_Later")),
                                   theme::Button("Btn_Rate", Term("Popup/PopupReview_Rate"), theme::Hue::Gold)
                                       .OnTap(popup, &ReviewPopup::OnClickRate))));
}

const Template kReviewPopup{"PopupReview", BuildReviewPopup};

}  // namespace

void ReviewPopup::Start() {
  RootPopup::Start();
  // Tied to closing and not to the rate button, so the mark is set even if the player never went
  // to rate.
  SetOnWillCloseListener([] { Prefs().SetInt("rate", 1); });
  SoundManager::Instance().PlaySfx("sfx_review_popup_show");
}

Task<> ReviewPopup::OnClickRate() {
  if (co_await WhileLoading(AwaitAnswer<bool>([](auto reply) { Online().store->RequestReview(reply); }))) {
    Online().store->LaunchReview();
  } else {
    OpenLink(Platform::Get().GetSettings().storePage);
  }
  OnClickClose();
}

}  // namespace velkaro
