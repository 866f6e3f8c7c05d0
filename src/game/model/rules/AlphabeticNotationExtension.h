#pragma once

#include <string>

#include "base/BigNumber.h"

namespace velkaro {

/// A number as the player sees it, in every language: "9,999", "12.35K", "1.5M", and past "B" and "T" the letters
/// "a" to "z", "aa" and so on.
std::string ToAlphabet(BigNumber number);
/// Whether `ToAlphabet` writes the two alike, as far as that can be told without writing them; false where unsure. A
/// number that the player watches fall need not be written again while it reads the same.
bool WritesAlike(BigNumber a, BigNumber b);

}  // namespace velkaro
