#pragma once

#include <cstdint>
#include <string_view>

/// Which form of a noun a number takes, by the rules of each language that the game speaks. Forms are counted from 0:
/// English has two (1; any other number), Russian three (1, 21, 101; 2-4, 22-24; 0, 5-20, 25-30, 111-114; a fraction
/// takes the second, as in "1,5 кристалла"), and Korean, Japanese and Chinese one, since their counters do not change.
namespace velkaro::Plural {

/// How many forms a text of that language gives to choose from. A language the game does not speak counts as English.
int FormCount(std::string_view language);

/// The form for a whole count.
int Form(std::string_view language, int64_t count);

/// The form for a number as the player reads it: "1", "+21", "1,021", "2.5", "12.3K". A fraction takes the form of
/// fractions, a number with a magnitude's name stands for thousands or more, and a text that is no number takes the
/// last form.
int Form(std::string_view language, std::string_view shown);

}  // namespace velkaro::Plural
