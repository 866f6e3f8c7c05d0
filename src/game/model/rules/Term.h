#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Localization.h"

namespace velkaro {

/// The text of a term with named placeholders filled: `Term("Common/Common_Rank", {{"{min}", "4"}, {"{max}", "6"}})`.
/// A placeholder named twice fills its places in turn: `Term("Common/Common_D_H", {{"{0}", "02"}, {"{0}", "05"}})`.
std::string Term(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

/// The text of a term with every "{0}" replaced by `value`.
template <class Value>
std::string Term(std::string_view key, const Value& value) {
  return Term(key, {{"{0}", fmt::to_string(value)}});
}

}  // namespace velkaro
