#include "game/model/rules/AlphabeticNotationExtension.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Text.h"

namespace velkaro {
namespace {

constexpr double kShortenFrom = 10'000;

std::string MagnitudeName(std::int64_t magnitude) {
  static constexpr std::array<std::string_view, 5> kNames{"", "K", "M", "B", "T"};
  constexpr int kLetters = 26;
  if (magnitude < 0) return MagnitudeName(-magnitude) + "ᵗʰ";
  if (magnitude < std::ssize(kNames)) return std::string(kNames[magnitude]);

  std::string name;
  for (std::int64_t n = magnitude - std::ssize(kNames); n >= 0; n = n / kLetters - 1) {
    name.insert(name.begin(), static_cast<char>('a' + n % kLetters));
  }
  return name;
}

std::string FormatWithMagnitude(double coefficient, int magnitude) {
  if (magnitude > 0 && coefficient < 1) {
    coefficient *= 1000;
    --magnitude;
  }
  const int decimals = coefficient < 10 ? 3 : coefficient < 100 ? 2 : 1;
  return Text::Trimmed(coefficient, decimals) + MagnitudeName(magnitude);
}

std::string FormatSimple(BigNumber number) { return Text::Grouped(number.ToDouble()); }

std::string FormatThousands(BigNumber number) {
  return number < kShortenFrom ? FormatSimple(number) : FormatWithMagnitude(number.Coefficient(), 1);
}

}  // namespace

std::string ToAlphabet(BigNumber number) {
  const int magnitude = number.Magnitude();
  if (magnitude == 0) return FormatSimple(number);
  if (magnitude == 1) return FormatThousands(number);
  return FormatWithMagnitude(number.Coefficient(), magnitude);
}

}  // namespace velkaro
