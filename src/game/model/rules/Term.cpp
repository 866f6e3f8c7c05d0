/*
 * Copies the placeholders in the order given, which repeated ones rely on, and lets the platform's
 * localization fill the text.
 */
#include "game/model/rules/Term.h"

#include "platform/Platform.h"

namespace velkaro {

std::string Term(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  Localization::Values filled;
  for (const auto& [placeholder, value] : values) filled.emplace_back(placeholder, value);
  return Platform::Get().GetLocalization().Fill(key, filled);
}

}  // namespace velkaro
