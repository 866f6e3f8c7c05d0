#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

namespace velkaro {

/// The one texture that holds every glyph in use, in white. Glyphs are drawn into it on demand, a little larger than
/// they are shown and at only a few sizes, so that text stays crisp while it moves and grows.
class GlyphCache {
 public:
  struct Entry {
    /// The quad's bottom left and top right corners, in ems from the pen. They are equal for a blank.
    Vec2 low, high;
    Vec2 lowUv, highUv;
  };

  explicit GlyphCache(SDL_Renderer* device);

  /// `outline` is in ems. Gives a blank when the texture is full.
  const Entry& Get(Font::GlyphId id, float pixelsPerEm, float outline);
  const Texture& GetTexture() const { return texture; }

  bool IsFull() const { return full; }
  /// Forgets every glyph, which spoils whatever has been painted but not yet drawn.
  void Clear();

 private:
  struct Shelf {
    int y, height, used;
  };

  Entry Add(const Font::Bitmap& bitmap, float pixelSize);
  Shelf* FindRoom(int width, int height);

  Texture texture;
  std::unordered_map<uint64_t, Entry> entries;
  std::vector<Shelf> shelves;
  bool full = false;
};

}  // namespace velkaro
