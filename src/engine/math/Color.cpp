/*
 * Turns hex text into a colour, or into nothing when its length or a digit is wrong.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace velkaro {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into ff0000 and 80, an alpha of about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xff) / 255.0f);
}

}  // namespace velkaro
