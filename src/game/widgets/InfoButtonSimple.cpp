/*
 * Hooks the alert to the node's button at start and does nothing without one; the key is turned
 * into a term only at the tap.
 */
#include "game/widgets/InfoButtonSimple.h"

#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void InfoButtonSimple::Start() {
  if (Button* button = node.TryGet<Button>()) {
    button->onTap.Add(*this, [this] { PopupManager::Instance().ShowAlert(Term(key)); });
  }
}

ui::Element theme::InfoButton(std::string name, std::string term) {
  return Tappable(std::move(name), ui::Image(HuedArt("Disc", Hue::Blue)).Add(Icon("Info").Fill({12, 10, 12, 14})))
      .Size(56)
      .With<InfoButtonSimple>(std::move(term));
}

}  // namespace velkaro
