#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

namespace velkaro {

/// Rich text (see `ParseRichText`), in the world or under a canvas. `color` is that of the letters outside colour tags;
/// its alpha fades the whole. The text is aligned within the node's interface rectangle or, without one, to the node
/// itself. It is laid out only when drawn or measured after a change, so setting it every frame is cheap.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, TextStyle style = {}) : style(style), text(std::move(text)) {}

  /// Its size, smallest size, wrapping and line height size the text: whoever changes those on a laid out label marks
  /// its node with `MarkLayoutDirty`. `SetText` does so itself.
  TextStyle style;
  /// For a node without an interface rectangle: the room to wrap or shrink into, in reference pixels; 0 is no limit.
  Vec2 maxSize;
  /// Shows only that many characters, without moving any: for typing.
  std::optional<int> visibleCharacters;

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  std::string PlainText() const { return StripTags(text); }
  int CharacterCount() const { return CountCharacters(text); }

  /// The room it would like, in reference pixels. Given a width, it breaks its lines to that if its style lets it, else
  /// shrinks.
  Vec2 PreferredSize(float width = 0) const { return Cached(width > 0 ? forWidth : unbounded, {width, 0}).size; }
  /// As it is drawn.
  const TextLayout& Layout() const;
  /// The box that its lines fill, upright in canvas space. Only for a label under a canvas.
  Rect TextBounds() const;

  void Draw(Painter& painter) override;

 private:
  struct Cache {
    std::optional<TextLayout> layout;
    TextStyle style;
    Vec2 box;
  };

  const TextLayout& Cached(Cache& cache, Vec2 box) const;

  std::string text;
  mutable Cache drawn, forWidth, unbounded;
};

}  // namespace velkaro
