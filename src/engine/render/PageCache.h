#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"

namespace velkaro {

/// The atlas pages that are on the graphics device. A page's texture also holds its reductions, so that a sprite drawn
/// small stays smooth without leaving its batch.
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

  SDL_Renderer* device;
  std::vector<const Atlas*> atlases;
  std::unordered_map<const AtlasPage*, Entry> entries;
  bool halve = true;
};

}  // namespace velkaro
