#pragma once

#include <string_view>

/// The player's language, in the texts and in the forms of the Chinese characters.
namespace velkaro::Language {

/// Makes the lettering follow the platform's language; at start-up.
void Apply();

/// The player's choice, which holds from now on and after a restart. Every text on screen that a term made is put
/// into the new language at once; a screen built later takes its texts in it anyway.
void Choose(std::string_view code);

}  // namespace velkaro::Language
