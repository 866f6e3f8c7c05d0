#pragma once

#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"

namespace velkaro {

/// The atlas pages that are on the graphics device. A page's texture also holds its reductions, so that a sprite drawn
/// small stays smooth without leaving its batch. Atlases that lend pictures to another's page list that page too, and
/// it is one texture for them all.
class PageCache {
 public:
  /// One size of a page within its texture: uv = origin + baked pixel * step.
  struct Level {
    Vec2 origin, step;
    float texelsPerBakedPixel = 1;
  };

  struct Page {
    /// The level for a sprite that is drawn with that many baked pixels to each pixel of the target.
    const Level& LevelFor(float bakedPixelsPerPixel) const;

    Texture texture;
    /// Largest first.
    std::vector<Level> levels;
  };

  explicit PageCache(SDL_Renderer* device) : device(device) {}

  /// Small windows have no use for the full size of a page, which is three quarters of its memory.
  void SetOutputScale(float pixelsPerReferencePixel);
  /// Waits for the page if it is not ready.
  const Page& Get(const AtlasPage& page, bool grey);
  /// Decodes the wanted atlases in the background, and uploads one finished page a call.
  void Prefetch();
  /// The page's file without its extension, such as "Run.0", and " grey" after the grey one; empty for another texture.
  std::string NameOf(const Texture* texture) const;

 private:
  struct Decoded {
    Pixels pixels;
    std::vector<Level> levels;
  };

  struct Entry {
    std::future<Decoded> decoding;
    std::optional<Page> colour;
    std::optional<Page> grey;
  };

  static Decoded Decode(const AtlasPage& page, bool halve);
  Page Upload(const Decoded& decoded) const;
  Entry& EntryOf(const AtlasPage& page);

  SDL_Renderer* device;
  std::vector<const Atlas*> atlases;
  /// By the page's file.
  std::unordered_map<std::string, Entry> entries;
  std::unordered_map<const AtlasPage*, Entry*> entryOfPage;
  bool halve = true;
};

}  // namespace velkaro
