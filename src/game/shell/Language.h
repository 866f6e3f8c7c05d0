#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace velkaro {

/// On a node whose texts are made of terms and more, such as a quest with its count in colour, which a change of
/// language cannot put into the new one by itself: the change calls `refresh` while the node is live.
class LanguageRefresh final : public Component {
 public:
  explicit LanguageRefresh(Action refresh) : refresh(std::move(refresh)) {}

  Action refresh;
};

}  // namespace velkaro

/// The player's language, in the texts and in the forms of the Chinese characters.
namespace velkaro::Language {

/// Makes the lettering follow the platform's language; at start-up.
void Apply();

/// The player's choice, which holds from now on and after a restart. Every text on screen that a term made, or whose
/// lines terms made, is put into the new language at once, and so is every `LanguageRefresh`; a screen built later
/// takes its texts in it anyway.
void Choose(std::string_view code);

}  // namespace velkaro::Language
