/*
 * Holds a label's text and lays it out on demand, with separate caches for drawing and for the two
 * kinds of measuring, so that measuring does not evict the drawn layout.
 */
#include "engine/render/Label.h"

#include <limits>

#include "engine/render/Painter.h"

namespace velkaro {

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  // `Cached` compares style and box but not the text, so stale layouts must be dropped here.
  for (Cache* cache : {&drawn, &forWidth, &unbounded}) cache->layout.reset();
  node.MarkLayoutDirty();
}

const TextLayout& Label::Layout() const { return Cached(drawn, node.GetRect() ? InterfaceRect().Size() : maxSize); }

const TextLayout& Label::Cached(Cache& cache, Vec2 box) const {
  if (!cache.layout || cache.style != style || cache.box != box) cache = {TextLayout(text, style, box), style, box};
  return *cache.layout;
}

Rect Label::TextBounds() const {
  const TextLayout& layout = Layout();
  // A layout 40 wide with anchor 0.5 starts 20 left of the rectangle's middle.
  const Vec2 corner = InterfaceRect().At(style.Anchor()) - layout.size * style.Anchor();
  return node.World().Bounds({corner, corner + layout.size});
}

void Label::Draw(Painter& painter) {
  if (text.empty()) return;
  const Vec2 anchor = InterfaceRect().At(style.Anchor());
  painter.DrawText(Layout(), style, anchor, color, visibleCharacters.value_or(std::numeric_limits<int>::max()));
}

}  // namespace velkaro
