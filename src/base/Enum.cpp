/*
 * Reads an enumeration's names and values from the text of its declaration, numbering them as the
 * compiler does. Names are kept as views, so the text must outlive the table, as a string literal
 * does.
 */
#include "base/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "base/Text.h"

namespace velkaro {

EnumTable::EnumTable(std::string_view declaration) {
  int value = -1;
  while (!declaration.empty()) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    // The last member has no comma after it, and removing more than is left would be undefined.
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

    if (const size_t equals = member.find('='); equals == std::string_view::npos) {
      ++value;
    } else {
      const std::string_view initialiser = Text::Trim(member.substr(equals + 1));
      std::optional<int> given = Text::ParseInt(Text::ReplaceAll(initialiser, "'", ""));
      if (!given) given = ValueOf(initialiser);
      if (!given) throw std::logic_error(fmt::format("Cannot read the enumerator '{}'", member));
      // Counting goes on from here: "Apple, Pear = 7, Plum" gives 0, 7 and 8.
      value = *given;
    }
    members.push_back({Text::Trim(member.substr(0, member.find('='))), value});
    if (!Contains(value)) values.push_back(value);
  }
}

std::string EnumTable::NameOf(int value) const {
  // Searched from the back, so among names sharing a value the last one wins.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.value == value; });
  return found != members.rend() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? std::optional(found->value) : std::nullopt;
}

bool EnumTable::Contains(int value) const { return std::ranges::find(values, value) != values.end(); }

}  // namespace velkaro
