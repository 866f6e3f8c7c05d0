#include "game/model/rules/Term.h"

#include "base/Text.h"

namespace velkaro {

std::string Term(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string text = Term(key);
  for (const auto& [placeholder, value] : values) text = Text::ReplaceAll(text, placeholder, value);
  return text;
}

}  // namespace velkaro
