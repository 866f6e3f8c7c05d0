/*
 * Turns tagged text into a flat list of characters, each with the colour and size in force where
 * it stands. Each kind of tag keeps its own stack, so the two kinds may overlap without closing
 * each other. Stripping and counting go through the same parser, so they agree with it on what is
 * a tag.
 */
#include "engine/render/text/RichText.h"

#include <charconv>

#include "base/Text.h"

namespace velkaro {
namespace {

// The whole text must be a number, so "12px" is refused, as are "inf" and "nan", which
// `from_chars` accepts.
std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(size) || size <= 0)
    return std::nullopt;
  return size;
}

/// The values of one kind of tag that are still open.
template <class T>
struct OpenTags {
  /// Returns whether `tag`, given without its brackets, is of this kind.
  bool Take(std::string_view tag) {
    if (tag.starts_with('/') && tag.substr(1) == name) {
      // A closing tag with nothing open is still swallowed.
      if (!values.empty()) values.pop_back();
      return true;
    }
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
    const std::optional<T> value = parse(tag.substr(name.size() + 1));
    if (value) values.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

  std::string_view name;
  std::optional<T> (*parse)(std::string_view);
  std::vector<T> values;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
  OpenTags<Color> colors{"color", Color::Parse};
  OpenTags<float> sizes{"size", ParseSize};
  std::vector<RichCharacter> characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    if (const size_t close = text.find('>'); text.front() == '<' && close != std::string_view::npos) {
      if (const std::string_view tag = text.substr(1, close - 1); colors.Take(tag) || sizes.Take(tag)) {
        text.remove_prefix(close + 1);
        continue;
      }
    }
    // The search starts at 1 so that a `<` that opened no tag is taken as text and the loop moves
    // on. "<3 <size=40>" gives "<3 " first, then the tag.
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (char32_t code : Text::DecodeUtf8(run)) characters.push_back({code, colors.Innermost(), sizes.Innermost()});
    text.remove_prefix(run.size());
  }
  return characters;
}

std::string StripTags(std::string_view text) {
  std::u32string plain;
  for (const RichCharacter& character : ParseRichText(text)) plain += character.code;
  return Text::EncodeUtf8(plain);
}

int CountCharacters(std::string_view text) { return static_cast<int>(ParseRichText(text).size()); }

}  // namespace velkaro
