#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time: `VELKARO_ENUM(E_Fruit, Apple, Pear = 7, Plum);`.
/// A value is a decimal integer or the name of an earlier member.
#define VELKARO_ENUM(Name, ...) VELKARO_DECLARE_ENUM(, Name, __VA_ARGS__)

/// The same, inside a class.
#define VELKARO_MEMBER_ENUM(Name, ...) VELKARO_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define VELKARO_DECLARE_ENUM(specifier, Name, ...)                                            \
  enum class Name;                                                                            \
  [[maybe_unused]] specifier constexpr const char* EnumMembers(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

namespace velkaro {

template <class E>
concept NamedEnum = requires(E value) { EnumMembers(value); };

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumMembers(E{}));
    return table;
  }

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  bool Contains(int value) const;
  const std::vector<int>& Values() const { return values; }

 private:
  struct Member {
    std::string_view name;
    int value;
  };

  std::vector<Member> members;
  std::vector<int> values;
};

/// The last name declared for the value, or its digits when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
  return EnumTable::Of<E>().Contains(static_cast<int>(value));
}

/// Each declared value once, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> result;
  for (int value : EnumTable::Of<E>().Values()) result.push_back(static_cast<E>(value));
  return result;
}

}  // namespace velkaro

template <velkaro::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(velkaro::EnumName(value), context);
  }
};
