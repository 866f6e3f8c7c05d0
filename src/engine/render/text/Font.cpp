#include "engine/render/text/Font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"

namespace velkaro {
namespace {

constexpr const char* kMainFont = "fonts/Dosis-ExtraBold.otf";
constexpr const char* kFallbackFont = "fonts/NotoSansCJK-Bold.ttc";
constexpr Font::GlyphId kFallbackBit = 1 << 16;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// FreeType draws a face's glyphs; HarfBuzz reads its kerning, which FreeType cannot.
struct Face {
  Face(FT_Library library, const char* key) {
    const std::string path = Assets::PathOf(key);
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &opened)) throw std::runtime_error("Cannot read the font " + path);
    outlines.reset(opened);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    metrics.reset(hb_font_create(face.get()));
  }

  float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

  std::optional<Font::Glyph> Find(char32_t character) const {
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(metrics.get(), character, &index)) return std::nullopt;
    return Font::Glyph{index, ToEms(hb_font_get_glyph_h_advance(metrics.get(), index))};
  }

  float Kerning(char32_t left, char32_t right) const {
    const uint32_t pair[] = {left, right};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(metrics.get(), buffer.get(), &noLigatures, 1);
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    return ToEms(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
                 hb_font_get_glyph_h_advance(metrics.get(), first));
  }

  Owned<FT_FaceRec, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> metrics;
};

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
  return library;
}

/// Stamps a disc on every pixel of the glyph's edge. FreeType's stroker would leave specks in tight inner curves.
Font::Bitmap Grown(const Font::Bitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
  // How far inside the disc each pixel lies, in the units of coverage.
  std::vector<int> depths;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
  }
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.coverage[y * glyph.width + x];
  };

  Font::Bitmap grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int coverage = at(x, y);
      if (coverage == 0) continue;
      if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
        grown.coverage[(y + reach) * grown.width + x + reach] = 255;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        uint8_t* out = &grown.coverage[(y + row) * grown.width + x];
        const int* depth = &depths[row * side];
        for (int i = 0; i < side; ++i) out[i] = std::clamp<int>(depth[i] + coverage, out[i], 255);
      }
    }
  }
  return grown;
}

}  // namespace

struct Font::State {
  Face& Fallback() { return fallback ? *fallback : fallback.emplace(library.get(), kFallbackFont); }

  Glyph Look(char32_t character) {
    if (const auto glyph = main.Find(character)) return *glyph;
    if (const auto glyph = Fallback().Find(character)) return {glyph->id | kFallbackBit, glyph->advance};
    return main.Find('?').value();
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> library{NewLibrary()};
  Face main{library.get(), kMainFont};
  std::optional<Face> fallback;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;
};

Font::Font() : state(std::make_unique<State>()) {}
Font::~Font() = default;

Font& Font::Shared() {
  static Font font;
  return font;
}

Font::Glyph Font::Find(char32_t character) {
  auto found = state->glyphs.find(character);
  if (found == state->glyphs.end()) found = state->glyphs.emplace(character, state->Look(character)).first;
  return found->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = state->kernings.try_emplace(uint64_t{left} << 32 | right, 0.f);
  if (isNew && !((Find(left).id | Find(right).id) & kFallbackBit)) entry->second = state->main.Kerning(left, right);
  return entry->second;
}

Font::Bitmap Font::Rasterize(GlyphId id, int pixelSize, float outline) {
  const FT_Face face = (id & kFallbackBit ? state->Fallback() : state->main).outlines.get();
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
      FT_Load_Glyph(face, id & ~kFallbackBit, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }

  const FT_GlyphSlotRec& drawn = *face->glyph;
  Bitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.bitmap_left,
                drawn.bitmap_top};
  for (int row = 0; row < bitmap.height; ++row) {
    const uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  return outline > 0 ? Grown(bitmap, outline * pixelSize) : bitmap;
}

}  // namespace velkaro
