#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velkaro {

/// One named value of an analytics event: a whole number, a fraction or a text. A parameter made from its key alone
/// carries the empty text.
struct HvParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  HvParameter(std::string key, std::string text = {}) : key(std::move(key)), value(std::move(text)) {}
  HvParameter(std::string key, std::integral auto number)
      : key(std::move(key)), value(static_cast<std::int64_t>(number)) {}
  HvParameter(std::string key, std::floating_point auto number)
      : key(std::move(key)), value(static_cast<double>(number)) {}

  bool operator==(const HvParameter&) const = default;

  std::string key;
  Value value;
};

using HvParameters = std::vector<HvParameter>;

}  // namespace velkaro
