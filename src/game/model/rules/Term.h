#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velkaro {

/// The text of a term ("Common/Common_Positive") in the current language.
std::string Term(std::string_view key);

/// With named placeholders filled: `Term("Common/Common_Rank", {{"{min}", "4"}, {"{max}", "6"}})`.
std::string Term(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

/// With every "{0}" replaced by `value`.
template <class Value>
std::string Term(std::string_view key, const Value& value) {
  return Term(key, {{"{0}", fmt::to_string(value)}});
}

}  // namespace velkaro
