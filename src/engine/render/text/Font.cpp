/*
 * Looks up characters, measures them in ems and rasterizes their glyphs, with a main face and a
 * fallback collection for what it lacks. A character goes through Find to a GlyphId, which also
 * names its face, and Rasterize opens that face again from the id alone. Lookups and kernings are
 * cached, and changing the language picks another fallback face and drops the cached glyphs that
 * came from a fallback.
 */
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
/// A glyph id holds the face in its high bits: 0 is the main face, 1 + n the n-th face of the fallback collection.
constexpr int kFaceShift = 16;
// Masks out the face: id 65541 is 1 * 65536 + 5, so glyph 5 of the collection's face 0.
constexpr Font::GlyphId kInFace = (1 << kFaceShift) - 1;

/// The faces of the fallback collection, in the order of the file, that write Chinese characters as each reader does.
constexpr int kJapanese = 0, kKorean = 1, kTraditionalChinese = 3;

// The freeing function is part of the type, so the pointer carries no deleter of its own at run
// time.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// FreeType draws a face's glyphs; HarfBuzz reads its kerning, which FreeType cannot.
struct Face {
  // Opens the file once for each library with the same face index, so that a glyph index found by
  // HarfBuzz means the same glyph to FreeType.
  Face(FT_Library library, const char* key, int index = 0) {
    const std::string path = Assets::PathOf(key);
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &opened)) throw std::runtime_error("Cannot read the font " + path);
    outlines.reset(opened);
    // HarfBuzz counts references: the font keeps the face and the blob alive after these two let
    // go.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    metrics.reset(hb_font_create(face.get()));
  }

  // The font's scale is left at HarfBuzz's default, the face's units per em. At 1000 units, an
  // advance of 620 is 0.62 em.
  float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

  std::optional<Font::Glyph> Find(char32_t character) const {
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(metrics.get(), character, &index)) return std::nullopt;
    return Font::Glyph{index, ToEms(hb_font_get_glyph_h_advance(metrics.get(), index))};
  }

  float Kerning(char32_t left, char32_t right) const {
    const uint32_t pair[] = {left, right};
    // A ligature would merge the pair into one glyph and leave no gap to measure.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(metrics.get(), buffer.get(), &noLigatures, 1);
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    // Kerning shows as the change in the first glyph's advance: 480 shaped against 500 alone, at
    // 1000 units per em, is -0.02.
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
    // For a radius of 1.5 the centre gets 382, a direct neighbour 127, and pixels outside the disc
    // go negative.
    for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
  }
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.coverage[y * glyph.width + x];
  };

  // The margin of `reach` on each side moves the origin left and up, so the grown glyph stays
  // centred on the plain one.
  Font::Bitmap grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int coverage = at(x, y);
      if (coverage == 0) continue;
      // With all four neighbours full, this pixel is inside the shape and needs no disc.
      if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
        grown.coverage[(y + reach) * grown.width + x + reach] = 255;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        // The margin cancels the disc's own reach, so the disc's top left corner lands at (x, y)
        // of the grown bitmap.
        uint8_t* out = &grown.coverage[(y + row) * grown.width + x];
        const int* depth = &depths[row * side];
        // The lower bound is what is already there, so overlapping discs keep the strongest value
        // and do not add up.
        for (int i = 0; i < side; ++i) out[i] = std::clamp<int>(depth[i] + coverage, out[i], 255);
      }
    }
  }
  return grown;
}

}  // namespace

struct Font::State {
  Face& FaceOf(GlyphId id) {
    const int face = static_cast<int>(id >> kFaceShift);
    if (face == 0) return main;
    // The empty entry comes first because a Face is then built in place, just once for each index.
    auto [found, isNew] = fallbacks.try_emplace(face - 1);
    if (isNew) found->second.emplace(library.get(), kFallbackFont, face - 1);
    return *found->second;
  }

  std::optional<Glyph> LookUp(char32_t character) {
    // The main face goes first, so a change of language affects only the characters it lacks.
    if (const auto glyph = main.Find(character)) return *glyph;
    const GlyphId face = GlyphId(1 + fallbackIndex) << kFaceShift;
    if (const auto glyph = FaceOf(face).Find(character)) return Glyph{glyph->id | face, glyph->advance};
    return std::nullopt;
  }

  // Declared before the faces so that it is destroyed after them; FreeType must outlive what it
  // opened.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library{NewLibrary()};
  Face main{library.get(), kMainFont};
  /// Opened when first needed.
  std::unordered_map<int, std::optional<Face>> fallbacks;
  int fallbackIndex = kJapanese;
  // Misses are kept too, as empty values, so that both faces are not searched again.
  std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
  std::unordered_map<uint64_t, float> kernings;
};

Font::Font() : state(std::make_unique<State>()) {}
Font::~Font() = default;

Font& Font::Shared() {
  static Font font;
  return font;
}

bool Font::Has(char32_t character) {
  auto found = state->glyphs.find(character);
  if (found == state->glyphs.end()) found = state->glyphs.emplace(character, state->LookUp(character)).first;
  return found->second.has_value();
}

Font::Glyph Font::Find(char32_t character) {
  if (Has(character)) return *state->glyphs.at(character);
  // Relies on the main face having a question mark.
  return *state->main.Find('?');
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = state->kernings.try_emplace(uint64_t{left} << 32 | right, 0.f);
  // The high bits of both ids are zero only if both glyphs are in the main face. Other pairs keep
  // the stored 0.
  if (isNew && ((Find(left).id | Find(right).id) >> kFaceShift) == 0) entry->second = state->main.Kerning(left, right);
  return entry->second;
}

void Font::SetLanguage(std::string_view code) {
  const int index = code == "ko" ? kKorean : code == "zh-tw" ? kTraditionalChinese : kJapanese;
  if (index == state->fallbackIndex) return;
  state->fallbackIndex = index;
  std::erase_if(state->glyphs, [](const auto& entry) { return entry.second && entry.second->id >> kFaceShift; });
}

Font::Bitmap Font::Rasterize(GlyphId id, int pixelSize, float outline) {
  const FT_Face face = state->FaceOf(id).outlines.get();
  // A width of 0 means the same as the height. Either call returns nonzero on failure, which gives
  // an empty bitmap.
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
      FT_Load_Glyph(face, id & kInFace, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }

  const FT_GlyphSlotRec& drawn = *face->glyph;
  Bitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.bitmap_left,
                drawn.bitmap_top};
  for (int row = 0; row < bitmap.height; ++row) {
    // FreeType's rows may be padded, so they are copied one by one into a tightly packed bitmap.
    const uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  // The outline is in ems: 0.05 at 40 pixels is a radius of 2.
  return outline > 0 ? Grown(bitmap, outline * pixelSize) : bitmap;
}

}  // namespace velkaro
