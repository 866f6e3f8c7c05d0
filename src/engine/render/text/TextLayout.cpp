#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/text/RichText.h"

namespace velkaro {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Text must fit a box of its own measured size, whatever the rounding in between.
constexpr float kTolerance = 0.05f;
constexpr float kShrinkStep = 0.96f;

/// A character measured before any shrinking.
struct Letter {
  char32_t code;
  std::optional<Color> color;
  Font::GlyphId glyph;
  float size;
  /// Against the letter before, if that is on the same line.
  float kerning;
  float advance;
};

struct Line {
  size_t begin, end;
  float width = 0;
  /// Of its largest letter.
  float size = 0;
};

struct Lines {
  std::vector<Line> list;
  Vec2 size;
  bool splitsWord = false;
  /// Japanese lines that end inside a word, for want of a phrase's end within them.
  int breaksInsideWords = 0;
};

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

/// Chinese and Japanese break between characters; Korean, like English, at spaces.
bool IsIdeographic(char32_t code) { return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef); }

bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309f; }

/// With its long vowel mark, but not the dot that parts two katakana words.
bool IsKatakana(char32_t code) { return code >= 0x30a1 && code <= 0x30ff && code != U'・'; }

bool IsHan(char32_t code) { return (code >= 0x3400 && code <= 0x9fff) || code == U'々'; }

/// Japanese words are told apart by their script: a phrase is a word in kanji or katakana, then the hiragana that
/// ends it, such as its inflection or a particle.
bool IsWordLetter(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  return IsHan(code) || IsKatakana(code) || within('0', '9') || within('A', 'Z') || within('a', 'z') ||
         within(U'０', U'９') || within(U'Ａ', U'Ｚ') || within(U'ａ', U'ｚ');
}

/// Whether a line may end between two letters, and how gladly.
enum class Break { Never, InsideWord, BetweenWords };

/// The particles that, after a word in kanji or katakana, end its phrase even when more hiragana follows, unless a
/// second particle joins them, as in でも or には. Two are as often a verb's own: が before an ending such as る, as
/// in 上がる, and で before き, the verb できる, as in 保存できる.
bool EndsPhrase(char32_t word, char32_t particle, char32_t next) {
  constexpr std::u32string_view kParticles = U"はがにでともへのや";
  constexpr std::u32string_view kTakesAnother = U"にでとへ";
  constexpr std::u32string_view kJoining = U"はもの";
  constexpr std::u32string_view kVerbEndings = U"るりっられろ";
  if (kTakesAnother.find(particle) != std::u32string_view::npos && kJoining.find(next) != std::u32string_view::npos) {
    return false;
  }
  if (particle == U'が' && kVerbEndings.find(next) != std::u32string_view::npos) return false;
  if (particle == U'で' && next == U'き') return false;
  if (particle == U'を') return true;
  return (IsHan(word) || IsKatakana(word)) && kParticles.find(particle) != std::u32string_view::npos;
}

/// A hiragana alone between two kanji that ends no phrase, such as the け of 受け取る or the き of 引き出す, joins a
/// compound verb into one word.
bool JoinsCompound(std::span<const Letter> letters, size_t i) {
  constexpr std::u32string_view kPhraseEnds = U"はがにでともへのやをなて";
  return i >= 2 && IsHan(letters[i].code) && IsHiragana(letters[i - 1].code) && IsHan(letters[i - 2].code) &&
         kPhraseEnds.find(letters[i - 1].code) == std::u32string_view::npos;
}

/// Chinese writes no spaces, and these are the words that most plainly part it: a line may break after 的, 了 or 著,
/// and on either side of a conjunction.
bool PartsChinese(char32_t before, char32_t after) {
  constexpr std::u32string_view kEndWords = U"的了著和與及或";
  constexpr std::u32string_view kConjunctions = U"和與及或";
  return kEndWords.find(before) != std::u32string_view::npos || kConjunctions.find(after) != std::u32string_view::npos;
}

/// Whether the Chinese characters on either side of `i` lie in a short word: a run of two to four of them between
/// marks, spaces, other scripts or the words that part Chinese. A longer run is taken for a phrase of several words,
/// which breaks anywhere, since nothing tells where its words meet.
bool InShortWord(std::span<const Letter> letters, size_t i) {
  constexpr size_t kLongestWord = 4;
  const auto joined = [letters](size_t k) {
    return IsHan(letters[k - 1].code) && IsHan(letters[k].code) && !PartsChinese(letters[k - 1].code, letters[k].code);
  };
  if (!joined(i)) return false;
  size_t begin = i - 1, end = i + 1;
  while (begin > 0 && joined(begin)) --begin;
  while (end < letters.size() && joined(end)) ++end;
  return end - begin <= kLongestWord;
}

/// Closing marks, small kana, the long vowel mark and repeat marks stay with what they follow, opening marks with
/// what they lead, even where a word too long for its line must be split.
bool Glued(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U"、。，．！？：；）」』】〉》〕〗〙］｝〟ー…～〜・々ゝゞヽヾ,.!?:;)%"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  constexpr std::u32string_view kNeverLast = U"（「『【〈《〔〖〘［｛〝(";
  return kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos;
}

/// Between the letter at `i` and the one before it. In Japanese (`phrased`), a line breaks between phrases where it
/// can, and inside a word only where no phrase ends within the line.
Break BreakBefore(std::span<const Letter> letters, size_t i, bool phrased) {
  const char32_t before = letters[i - 1].code, after = letters[i].code;
  // A dash ends the clause before it, and starts no line.
  if (after == U'—' || after == U'–') return Break::Never;
  if (before == ' ') return Break::BetweenWords;
  if (!IsIdeographic(before) && !IsIdeographic(after)) return Break::Never;
  if (Glued(before, after)) return Break::Never;
  if (IsKatakana(before) && IsKatakana(after)) return Break::Never;
  if (phrased && IsHiragana(after)) {
    // A word keeps its inflection and its particles; a run of hiragana breaks after a particle, or else anywhere.
    if (IsHiragana(before)) {
      return i >= 2 && EndsPhrase(letters[i - 2].code, before, after) ? Break::BetweenWords : Break::InsideWord;
    }
    constexpr std::u32string_view kClosingBrackets = U"）」』】〉》)";
    if (IsWordLetter(before) || kClosingBrackets.find(before) != std::u32string_view::npos) return Break::Never;
  }
  if (phrased && JoinsCompound(letters, i)) return Break::InsideWord;
  // Chinese breaks between its characters but inside a short word, Japanese inside its words of kanji, only for want
  // of better.
  if (!IsWordLetter(before) || !IsWordLetter(after)) return Break::BetweenWords;
  if (phrased || !IsHan(before) || !IsHan(after)) return Break::InsideWord;
  return InShortWord(letters, i) ? Break::InsideWord : Break::BetweenWords;
}

std::vector<Letter> Measure(std::string_view text, float baseSize, std::u32string& missing) {
  Font& font = Font::Shared();
  std::vector<Letter> letters;
  letters.reserve(text.size());
  char32_t previous = ' ';
  for (const RichCharacter& character : ParseRichText(text)) {
    const char32_t shown = std::max(character.code, U' ');
    if (!font.Has(shown)) missing += shown;
    const Font::Glyph glyph = font.Find(shown);
    const float size = character.size.value_or(baseSize);
    const float kerning = font.Kerning(std::exchange(previous, shown), shown);
    letters.push_back({character.code, character.color, glyph.id, size, kerning * size, glyph.advance * size});
  }
  return letters;
}

/// Where the line that starts at `begin` ends: at a newline, or at the last break that keeps it within `width`,
/// between words if there is one.
size_t FindLineEnd(std::span<const Letter> letters, size_t begin, float width, bool phrased, Lines& lines) {
  size_t betweenWords = begin, insideWord = begin;
  float x = 0;
  for (size_t i = begin; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.code == '\n') return i;
    x += letter.advance + (i > begin ? letter.kerning : 0);
    if (i == begin || IsBlank(letter.code)) continue;
    switch (BreakBefore(letters, i, phrased)) {
      case Break::BetweenWords:
        betweenWords = i;
        break;
      case Break::InsideWord:
        insideWord = i;
        break;
      case Break::Never:
        break;
    }
    if (x <= width) continue;
    if (betweenWords > begin) return betweenWords;
    if (insideWord > begin) {
      ++lines.breaksInsideWords;
      return insideWord;
    }
    lines.splitsWord = true;
    for (size_t split = i; split > begin + 1; --split) {
      if (!Glued(letters[split - 1].code, letters[split].code)) return split;
    }
    return i;
  }
  return letters.size();
}

Lines BreakLines(std::span<const Letter> letters, const TextStyle& style, float width, bool wrap) {
  Lines lines;
  const bool phrased = std::ranges::any_of(letters, [](const Letter& letter) {
    return IsHiragana(letter.code) || (IsKatakana(letter.code) && letter.code != U'ー');
  });
  for (size_t begin = 0;;) {
    const size_t end = FindLineEnd(letters, begin, wrap ? width : kUnlimited, phrased, lines);
    Line line{begin, end, 0, begin == end ? style.size : 0};
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
      x += letters[i].advance + (i > begin ? letters[i].kerning : 0);
      if (!IsBlank(letters[i].code)) line.width = x;
      line.size = std::max(line.size, letters[i].size);
    }
    lines.list.push_back(line);
    lines.size = {std::max(lines.size.x, line.width), lines.size.y + line.size * style.lineHeight};
    if (end == letters.size()) return lines;
    begin = letters[end].code == '\n' ? end + 1 : end;
  }
}

/// The narrowest width that breaks the text into no more lines than `lines` has, so that a paragraph's lines come
/// out of a like length and none is left with a lone word or character.
Lines Balance(std::span<const Letter> letters, const TextStyle& style, Lines lines) {
  constexpr float kPrecision = 0.5f;
  const size_t count = lines.list.size();
  float tooNarrow = lines.size.x / static_cast<float>(count);
  float wide = lines.size.x;
  while (wide - tooNarrow > kPrecision) {
    const float width = (tooNarrow + wide) / 2;
    Lines tried = BreakLines(letters, style, width, true);
    if (tried.splitsWord || tried.list.size() > count || tried.breaksInsideWords > lines.breaksInsideWords) {
      tooNarrow = width;
    } else {
      wide = width;
      lines = std::move(tried);
    }
  }
  return lines;
}

/// A single line is never too tall, and the leading above the first line and below the last may stick out.
bool Fits(const Lines& lines, const TextStyle& style, Vec2 room) {
  const float leading = std::max(style.lineHeight - 1, 0.0f) * style.size;
  return lines.size.x <= room.x && (lines.list.size() == 1 || lines.size.y - leading <= room.y);
}

/// The lines that the text takes in that room: a paragraph's; or the text's own lines, unless they are too wide
/// and a text that may take a few more fits on as many as it may take.
Lines BreakWithin(std::span<const Letter> letters, const TextStyle& style, Vec2 room, bool& broken) {
  broken = style.wrap;
  Lines lines = BreakLines(letters, style, room.x, style.wrap);
  if (style.wrap || style.maxLines < 2 || Fits(lines, style, room)) return lines;
  Lines tried = BreakLines(letters, style, room.x, true);
  if (tried.splitsWord || std::ssize(tried.list) > style.maxLines || !Fits(tried, style, room)) return lines;
  broken = true;
  return tried;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Letter> letters = Measure(text, style.size, missing);
  const Vec2 room{box.x > 0 ? box.x + kTolerance : kUnlimited, box.y > 0 ? box.y + kTolerance : kUnlimited};
  const float smallest = std::clamp(style.minSize / style.size, 0.05f, 1.0f);

  float scale = 1;
  bool broken = false;
  Lines lines = BreakWithin(letters, style, room, broken);
  while (scale > smallest && (lines.splitsWord || !Fits(lines, style, room / scale))) {
    scale = std::max(scale * kShrinkStep, smallest);
    lines = BreakWithin(letters, style, room / scale, broken);
  }
  if (broken && lines.list.size() > 1 && !lines.splitsWord) lines = Balance(letters, style, std::move(lines));
  size = lines.size * scale;
  fontSize = style.size * scale;
  lineCount = static_cast<int>(lines.list.size());
  overflows = !Fits(lines, style, room / scale);

  const Vec2 anchor = style.Anchor();
  float top = lines.size.y * (1 - anchor.y);
  glyphs.reserve(letters.size());
  for (const Line& line : lines.list) {
    Vec2 pen{-line.width * anchor.x, top - line.size * (style.lineHeight + Font::kCapHeight) / 2};
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      if (i > line.begin) pen.x += letter.kerning;
      if (!IsBlank(letter.code)) {
        glyphs.push_back({letter.glyph, pen * scale, letter.size * scale, letter.color, static_cast<int>(i)});
      }
      pen.x += letter.advance;
    }
    top -= line.size * style.lineHeight;
  }
}

}  // namespace velkaro
