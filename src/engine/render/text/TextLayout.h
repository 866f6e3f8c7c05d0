#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextStyle.h"

namespace velkaro {

/// Rich text (see `ParseRichText`) broken into lines and placed, in reference pixels. Needs no renderer.
struct TextLayout {
  struct Glyph {
    Font::GlyphId id;
    /// From the point that the text is aligned to.
    Vec2 pen;
    float size;
    std::optional<Color> color;
    /// Its place among the characters, tags not counted.
    int index;
  };

  TextLayout() = default;
  /// A side of `box` that is 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  /// Blanks are left out.
  std::vector<Glyph> glyphs;
  Vec2 size;
  /// The style's size after shrinking.
  float fontSize = 0;
  int lineCount = 0;
  /// Whether it is too big for the box even at its smallest.
  bool overflows = false;
  /// Characters that neither face has, drawn as "?".
  std::u32string missing;
};

}  // namespace velkaro
