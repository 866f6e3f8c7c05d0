/*
 * Fills in a themed dialog whose texts arrive after it is built. The template adds the component
 * and runs `Build`, which binds the labels that the setters write to, so a setter called before
 * `Build` has no label to reach.
 */
#include "game/shell/dialogs/AlertPopup.h"

#include "engine/scene/Template.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void AlertPopup::SetTitle(std::string_view title) { titleText->SetText(title); }
void AlertPopup::SetContent(std::string_view content) { contentText->SetText(content); }

void AlertPopup::SetButtonText(std::string_view positive, std::string_view negative) {
  positiveBtnText->SetText(positive);
  negativeBtnText->SetText(negative);
}

void AlertPopup::Build(const ui::Elements& aboveMessage) {
  // The whole negative button is bound, not just its label, because `SetOneButton` hides it. The
  // positive one keeps its image for a derived alert to recolour.
  const auto buttons = ui::Row({.gap = 24}, theme::NegativeButton("").Bind(negativeBtn).Bind(negativeBtnText),
                               theme::PositiveButton("").Bind(positiveBtnText).Bind(positiveBtnImage));
  const auto message = theme::Text(theme::Style::CardBody).MinSize(0, 110).Bind(contentText);
  titleText =
      theme::Dialog(node, "", ui::Column({.gap = 24}, aboveMessage, message, buttons), {.closeButton = false}).title;
}

namespace {

const Template kAlert{"PopupAlert", [](Node& root) { root.Add<AlertPopup>().Build({}); }};

}  // namespace
}  // namespace velkaro
