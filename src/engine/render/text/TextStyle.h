#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace velkaro {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// The default is the game's lettering: outlined, centred, on one line that shrinks to fit its box.
struct TextStyle {
  /// In reference pixels, in the world too.
  float size = 30;
  /// Text too big for its box shrinks, down to this size. Set it to `size` or more to forbid that.
  float minSize = 12;
  /// Breaks lines at the box's width.
  bool wrap = false;
  /// A text that does not wrap, such as a name or a title, may still break onto up to this many lines at its full size
  /// rather than shrink, where its box has the room. It shrinks only when no such breaking fits.
  int maxLines = 1;
  TextAlign align = TextAlign::Center;
  TextVAlign verticalAlign = TextVAlign::Middle;

  /// The outline's width and how far it drops to make a shadow, as shares of the size. Plain text has no outline.
  float outline = 0.1f;
  float drop = 0.055f;
  Color outlineColor = Color::Hex(0x1d1438);

  /// A line's height as a multiple of the size. Capitals are centred in it.
  float lineHeight = 1.2f;

  /// The point of its box that the text is aligned to, from (0, 0) at the bottom left to (1, 1).
  Vec2 Anchor() const { return {static_cast<float>(align) / 2, 1 - static_cast<float>(verticalAlign) / 2}; }

  /// Whether its lines may follow the width of its box, and so its height.
  bool Breaks() const { return wrap || maxLines > 1; }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace velkaro
