/*
 * Rasterizes glyphs on first request and packs them into one texture, in shelves that fill from
 * left to right. `Get` rounds size and outline into a key, and only a new key goes through `Add`
 * and `FindRoom`. Nothing is evicted singly: a glyph that finds no room is kept as a blank until
 * `Clear` empties the cache.
 */
#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Pixels.h"

namespace velkaro {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 8;
constexpr float kOutlineSteps = 200;
constexpr std::array kPixelSizes{16, 23, 32, 45, 64, 90, 128, 180, 256};

// The first listed size that is large enough, or the last for anything larger. At 40 pixels an em,
// 54 and 52 are compared, so 52 is wanted and 64 taken.
int PixelSizeFor(float pixelsPerEm) {
  // Small text gains from the oversampling; on large text it would only cost room.
  constexpr float kOversampling = 1.35f, kMostExtraPixels = 12;
  const float wanted = std::min(pixelsPerEm * kOversampling, pixelsPerEm + kMostExtraPixels);
  return *std::find_if(kPixelSizes.begin(), kPixelSizes.end() - 1, [&](int size) { return size >= wanted; });
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* device) : texture(device, kSide, kSide, Texture::Use::Source) {
  texture.WriteWhiteSquare();
}

const GlyphCache::Entry& GlyphCache::Get(Font::GlyphId id, float pixelsPerEm, float outline) {
  const int pixelSize = PixelSizeFor(pixelsPerEm);
  // The glyph is drawn from this rounded step, not from `outline`, so that equal keys mean equal
  // pictures.
  const auto outlineStep = static_cast<uint16_t>(outline * kOutlineSteps + 0.5f);
  const auto [entry, isNew] = entries.try_emplace(uint64_t{id} << 32 | pixelSize << 16 | outlineStep);
  if (isNew) entry->second = Add(Font::Shared().Rasterize(id, pixelSize, outlineStep / kOutlineSteps), pixelSize);
  return entry->second;
}

void GlyphCache::Clear() {
  entries.clear();
  shelves.clear();
  full = false;
}

GlyphCache::Entry GlyphCache::Add(const Font::Bitmap& bitmap, float pixelSize) {
  if (bitmap.coverage.empty()) return {};
  // The quad takes in one clear texel all round, and a second keeps the filter away from the neighbours.
  Pixels pixels(bitmap.width + 4, bitmap.height + 4);
  Shelf* shelf = FindRoom(pixels.width, pixels.height);
  if (!shelf) {
    full = true;
    return {};
  }
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) pixels.At(x + 2, y + 2).fill(bitmap.coverage[y * bitmap.width + x]);
  }
  const int left = std::exchange(shelf->used, shelf->used + pixels.width);
  texture.Write(pixels, left, shelf->y);

  // Ems run upwards but texture rows downwards, so the low corner gets the larger v.
  const Vec2 low{bitmap.left - 1.f, bitmap.top - bitmap.height - 1.f};
  return {.low = low / pixelSize,
          .high = (low + Vec2{bitmap.width + 2.f, bitmap.height + 2.f}) / pixelSize,
          .lowUv = Vec2{left + 1.f, shelf->y + pixels.height - 1.f} / kSide,
          .highUv = Vec2{left + pixels.width - 1.f, shelf->y + 1.f} / kSide};
}

// A height of 33 rounds up to 40 and accepts shelves of 40 or 48. The pointer leads into
// `shelves`, so it holds only until another shelf is added.
GlyphCache::Shelf* GlyphCache::FindRoom(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + width <= kSide) return &shelf;
  }
  const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  return y + height <= kSide - Texture::kWhiteSide ? &shelves.emplace_back(Shelf{y, height, 0}) : nullptr;
}

}  // namespace velkaro
