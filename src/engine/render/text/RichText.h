#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace velkaro {

/// A character with what the tags around it say.
struct RichCharacter {
  char32_t code;
  std::optional<Color> color;
  std::optional<float> size;
};

/// Knows `<color=#RRGGBB[AA]>`, `<size=N>` and their closing tags, which nest. Any other `<` is a character.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// The text as it reads, without its tags.
std::string StripTags(std::string_view text);
/// Tags not counted.
int CountCharacters(std::string_view text);

}  // namespace velkaro
