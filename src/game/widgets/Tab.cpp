/*
 * Passes a tap on to the listener together with the tab's index, and paints the on or off look
 * when told to. The tab does not change its own look on a tap; that is left to whoever set the
 * listener.
 */
#include "game/widgets/Tab.h"

namespace velkaro {

void Tab::Awake() { btn->onTap.Add(*this, &Tab::OnClick); }

void Tab::SetIndex(int idx, std::function<void(int)> action) {
  index = idx;
  onClick = std::move(action);
}

void Tab::SetColor(Color on, Color off) {
  onColor = on;
  offColor = off;
}

void Tab::SetBgSprite(Sprite on, Sprite off) {
  onBgSprite = on;
  offBgSprite = off;
  useBgSprite = true;
}

void Tab::SetBgColor(Color on, Color off) {
  onBgColor = on;
  offBgColor = off;
  useBgSprite = false;
}

// Changes the look alone: the button takes taps as before. The icon and the label may be unbound,
// the background may not.
void Tab::SetEnable(bool isEnable) {
  if (tabIcon) tabIcon->color = isEnable ? onColor : offColor;
  if (tabText) tabText->color = isEnable ? onColor : offColor;
  if (useBgSprite) {
    tabBg->sprite = isEnable ? onBgSprite : offBgSprite;
  } else {
    tabBg->color = isEnable ? onBgColor : offBgColor;
  }
}

void Tab::OnClick() {
  if (onClick) onClick(index);
}

}  // namespace velkaro
