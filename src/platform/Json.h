#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/Numbers.h"

namespace velkaro {

using Json = nlohmann::ordered_json;

/// Far deeper and longer than anything the game writes or publishes. Every JSON that comes from outside is held to
/// them: a value nested without limit would overflow the stack, one without end would fill the memory.
constexpr int kMaxJsonDepth = 32;
constexpr std::size_t kMaxJsonBytes = 16 << 20;

/// What becomes of a key that one object holds twice.
enum class RepeatedKeys {
  /// The last one is taken, as most readers of JSON do.
  LastWins,
  /// The text is refused: for what only the game writes, where a key written twice is damage.
  Refused,
};

/// Throws, saying what is wrong, when the text is no JSON or goes past the limits.
Json ParseJson(std::string_view text, RepeatedKeys repeated = RepeatedKeys::LastWins);

/// Empty when there is no such file. Throws, naming the file, when it does not hold a JSON object within the limits:
/// std::system_error when the file cannot be read, std::runtime_error when what it holds is no such object.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file, RepeatedKeys repeated = RepeatedKeys::LastWins);

/// Never fails on text that is not UTF-8. With an indent, the text ends in a line break.
std::string JsonText(const Json& value, int indent = -1);

/// A number from outside as a whole number: the fraction dropped, and held at the type's limits, where converting it
/// would be undefined. `otherwise` when it is no number.
template <std::signed_integral T>
T HeldNumber(const Json& value, T otherwise) {
  using Limits = std::numeric_limits<T>;
  if (value.is_number_unsigned())
    return static_cast<T>(std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max()));
  if (value.is_number_integer()) {
    return static_cast<T>(std::clamp<std::int64_t>(value.get<std::int64_t>(), Limits::min(), Limits::max()));
  }
  if (value.is_number_float()) return SaturateCast<T>(value.get<double>());
  return otherwise;
}

/// The same for a fraction, held within the float's range.
inline float HeldNumber(const Json& value, float otherwise) {
  if (!value.is_number()) return otherwise;
  constexpr double kMost = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value.get<double>(), -kMost, kMost));
}

}  // namespace velkaro
