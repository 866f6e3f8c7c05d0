/*
 * Works out how much room a picture asks of layout and which part of its node's rectangle it
 * covers, then paints the sprite there, or a colour if there is none.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace velkaro {

ImageSprite& ImageSprite::operator=(const Sprite& other) {
  // Compared before the assignment below overwrites the old sprite. A swap for one of the same
  // size and slicing costs no layout.
  const bool resizes = Size() != other.Size() || bool(*this) != bool(other) || Slice() != other.Slice();
  Sprite::operator=(other);
  if (resizes) node.MarkLayoutDirty();
  return *this;
}

bool Image::IsStretchable() const {
  return style.mode == DrawMode::Tiled || (style.mode == DrawMode::Sliced && !sprite.Slice().IsEmpty());
}

Vec2 Image::NaturalSize(Vec2 given) const {
  if (!sprite) return {};
  const Vec2 own = sprite.Size();
  if (IsStretchable()) return own * style.detailScale;
  // A given width wins over a given height. A 200 by 100 sprite given a width of 50 is scaled by
  // 0.25 and asks for 50 by 25.
  if (given.x >= 0) return own * (given.x / own.x);
  if (given.y >= 0) return own * (given.y / own.y);
  return own;
}

Rect Image::DrawnRect() const {
  const Rect rect = InterfaceRect();
  if (!sprite || !keepAspect || IsStretchable()) return rect;
  const Vec2 own = sprite.Size();
  // The smaller ratio fits both sides: 200 by 100 in a 100 by 100 rectangle gives min(0.5, 1), so
  // 100 by 50 is drawn around the centre.
  return Rect::Around(rect.Center(), own * std::min(rect.Width() / own.x, rect.Height() / own.y));
}

void Image::Draw(Painter& painter) {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty()) return;
  if (sprite) {
    painter.DrawSprite(sprite, rect, color, style);
  } else if (solid) {
    painter.DrawGradient(rect, color, bottomColor.value_or(color));
  }
}

}  // namespace velkaro
