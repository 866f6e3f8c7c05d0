#include "engine/ui/SafeArea.h"

#include "base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {
namespace {

/// Less than this many reference pixels is rounding, not an inset.
constexpr float kSmallestInset = 0.5f;

Vec2 AnchorAt(Vec2 canvasPoint) {
  const Vec2 size = Screen::CanvasSize();
  return {canvasPoint.x / size.x + 0.5f, canvasPoint.y / size.y + 0.5f};
}

}  // namespace

void SafeArea::Refresh() {
  Vec2 min = AnchorAt(Screen::SafeArea().min);
  Vec2 max = AnchorAt(Screen::SafeArea().max);
  if (!ConformX) {
    min.x = 0;
    max.x = 1;
  }
  if (!ConformY) {
    min.y = 0;
    max.y = 1;
  } else if (ConformTop && !ConformBottom) {
    min.y = 0;
  } else if (ConformBottom && !ConformTop) {
    // The panel has the height that following the top alone gives it, and hangs from the top of the screen.
    min.y = 1 - max.y;
    max.y = 1;
  }
  RectTransform& panel = node.Get<RectTransform>();
  panel.SetAnchors(min, max);
}

void SafeArea::Awake() {
  RectTransform* panel = node.GetRect();
  if (!panel) {
    Log::Error("Cannot apply safe area - no RectTransform found on {}", node.name);
    node.Destroy();
    return;
  }
  const Vec2 hidden = Screen::CanvasSize() - Screen::SafeArea().Size();
  hasSafeArea = hidden.x >= kSmallestInset || hidden.y >= kSmallestInset;
  if (hasSafeArea) {
    Refresh();
  } else {
    panel->SetMargin({.top = MarginTopIfNoSafeArea});
  }
}

void SafeArea::Update() {
  if (hasSafeArea) Refresh();
}

}  // namespace velkaro
