/*
 * Loads atlas pages, packs each with its reductions into one sheet, and keeps the resulting
 * textures by file. Decoding may run on background threads, while uploading happens on the thread
 * that calls `Get` or `Prefetch`. A decoded colour page passes through its entry's future and is
 * consumed by the first `Get`.
 */
#include "engine/render/PageCache.h"

#include <chrono>

#include "engine/assets/Assets.h"

namespace velkaro {
namespace {

// The bake leaves room around each sprite for two halvings.
constexpr int kSmallestDivisor = 4;
// Bilinear filtering skips texels, and edges turn jagged, as it nears two texels a pixel.
constexpr float kMostTexelsPerPixel = 1.9f;
// Below this scale even an enlarged sprite finds enough detail in the half-size page.
constexpr float kFullSizeScale = 0.8f;

}  // namespace

const PageCache::Level& PageCache::Page::LevelFor(float bakedPixelsPerPixel) const {
  // At 4 baked pixels per pixel, the full and half levels give 4 and 2 texels, both above the
  // limit, so the quarter level is taken. Beyond that the smallest level has to do.
  for (const Level& level : levels) {
    if (bakedPixelsPerPixel * level.texelsPerBakedPixel <= kMostTexelsPerPixel) return level;
  }
  return levels.back();
}

void PageCache::SetOutputScale(float pixelsPerReferencePixel) {
  if (!halve || pixelsPerReferencePixel < kFullSizeScale) return;
  // This goes one way: a later small scale does not bring halving back. Clearing ends the life of
  // pages that `Get` returned, and waits for decodes still running, as futures from `std::async`
  // do when destroyed.
  halve = false;
  entryOfPage.clear();
  entries.clear();
}

PageCache::Entry& PageCache::EntryOf(const AtlasPage& page) {
  Entry*& entry = entryOfPage[&page];
  // The map keeps its elements in place when it grows, so these pointers last until the entries
  // are cleared.
  if (!entry) entry = &entries[page.file.string()];
  return *entry;
}

const PageCache::Page& PageCache::Get(const AtlasPage& page, bool grey) {
  Entry& entry = EntryOf(page);
  std::optional<Page>& wanted = grey ? entry.grey : entry.colour;
  if (!wanted) {
    // Grey pages decode the file again, because the future holds the colour version and its pixels
    // are not kept after uploading. An exception from a background decode comes out here.
    Decoded decoded = !grey && entry.decoding.valid() ? entry.decoding.get() : Decode(page, halve);
    if (grey) decoded.pixels.MakeGrey();
    wanted = Upload(decoded);
  }
  return *wanted;
}

void PageCache::Prefetch() {
  if (atlases.empty()) atlases = Assets::Atlases();
  bool uploaded = false;
  for (const Atlas* atlas : atlases) {
    if (!atlas->IsWanted()) continue;
    for (const AtlasPage& page : atlas->Pages()) {
      Entry& entry = EntryOf(page);
      if (entry.colour) continue;
      if (!entry.decoding.valid()) {
        // The task gets its own copies of the page and the flag, so it shares no state with this
        // cache.
        entry.decoding = std::async(std::launch::async, Decode, page, halve);
      } else if (!uploaded && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Get(page, /*grey=*/false);
        uploaded = true;
      }
    }
  }
}

std::string PageCache::NameOf(const Texture* texture) const {
  for (const auto& [file, entry] : entries) {
    const std::string name = std::filesystem::path(file).stem().string();
    if (entry.colour && &entry.colour->texture == texture) return name;
    if (entry.grey && &entry.grey->texture == texture) return name + " grey";
  }
  return {};
}

PageCache::Decoded PageCache::Decode(const AtlasPage& page, bool halve) {
  Pixels level = Pixels::Load(page.file);
  if (halve) level = level.Halved();

  // The reductions stand side by side below the largest level, which leaves the corner free for the white square.
  Decoded decoded{Pixels(level.width, level.height + level.height / 2)};
  const Vec2 texel{1.f / decoded.pixels.width, 1.f / decoded.pixels.height};
  // A page of 1024 by 1024 fills a sheet of 1024 by 1536, with its half at (0, 1024) and its
  // quarter at (512, 1024). When halved first, it starts at 512 by 512 with divisor 2.
  for (int divisor = halve ? 2 : 1, x = 0, y = 0;; divisor *= 2) {
    decoded.pixels.Paste(level, x, y);
    // Steps are per baked pixel: at divisor 2, baked pixel 100 lies 50 texels from the level's
    // origin.
    decoded.levels.push_back({{x * texel.x, y * texel.y}, texel / divisor, 1.f / divisor});
    if (divisor == kSmallestDivisor) return decoded;
    if (y == 0) {
      y = level.height;
    } else {
      x += level.width;
    }
    level = level.Halved();
  }
}

PageCache::Page PageCache::Upload(const Decoded& decoded) const {
  Page page{Texture(device, decoded.pixels.width, decoded.pixels.height, Texture::Use::Source), decoded.levels};
  page.texture.Write(decoded.pixels, 0, 0);
  // Comes after the page's pixels, which cover the whole texture and would overwrite it.
  page.texture.WriteWhiteSquare();
  return page;
}

}  // namespace velkaro
