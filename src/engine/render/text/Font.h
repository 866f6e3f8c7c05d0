#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace velkaro {

/// The game's typeface, backed by a second one for the scripts it lacks (Cyrillic, kana, Hangul and Chinese
/// characters), which is opened only when one is met. Chinese characters are drawn as the reader's language writes
/// them. Lengths are in ems. Needs no renderer. Main thread only.
class Font {
 public:
  using GlyphId = uint32_t;

  struct Glyph {
    GlyphId id = 0;
    float advance = 0;
  };

  /// Coverage, in rows from the top. `left` and `top` lead from the pen to its top left corner, y up.
  struct Bitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
  };

  static constexpr float kCapHeight = 0.73f;

  /// It only remembers what the font files say, so one serves the whole process.
  static Font& Shared();
  ~Font();

  Glyph Find(char32_t character);
  /// Whether either face has the character, so that Find gives more than the stand-in "?".
  bool Has(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// The glyph at `pixelSize` pixels an em, grown all round by `outline` with round joins.
  Bitmap Rasterize(GlyphId id, int pixelSize, float outline);

  /// A language tag such as "ja" or "zh-tw": which regional forms of the Chinese characters Find gives from now on.
  void SetLanguage(std::string_view code);

 private:
  Font();

  struct State;
  std::unique_ptr<State> state;
};

}  // namespace velkaro
