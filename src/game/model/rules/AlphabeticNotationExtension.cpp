#include "game/model/rules/AlphabeticNotationExtension.h"

#include <array>
#include <cmath>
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

/// How a number is written: its digits rounded to so many decimals, then the name of its magnitude.
struct Writing {
  double digits;
  int decimals;
  /// `kGrouped` for a whole number written out with separators.
  int64_t magnitude;
};

constexpr int64_t kGrouped = INT64_MIN;

Writing WritingOf(BigNumber number) {
  const int magnitude = number.Magnitude();
  if (magnitude == 0 || (magnitude == 1 && number < kShortenFrom)) return {number.ToDouble(), 0, kGrouped};
  double coefficient = number.Coefficient();
  int named = magnitude;
  if (named > 0 && coefficient < 1) {
    coefficient *= 1000;
    --named;
  }
  return {coefficient, coefficient < 10 ? 3 : coefficient < 100 ? 2 : 1, named};
}

}  // namespace

std::string ToAlphabet(BigNumber number) {
  const Writing writing = WritingOf(number);
  if (writing.magnitude == kGrouped) return Text::Grouped(writing.digits);
  return Text::Trimmed(writing.digits, writing.decimals) + MagnitudeName(writing.magnitude);
}

bool WritesAlike(BigNumber a, BigNumber b) {
  const Writing first = WritingOf(a), second = WritingOf(b);
  if (first.magnitude != second.magnitude || first.decimals != second.decimals) return false;
  // The last digit kept is the same for both, and neither lies so near a half that its rounding is in doubt.
  constexpr std::array kScales{1.0, 10.0, 100.0, 1000.0};
  constexpr double kDoubt = 1e-6;
  const double x = first.digits * kScales[first.decimals], y = second.digits * kScales[second.decimals];
  if (x < 0 || y < 0) return false;
  const double nearest = std::floor(x + 0.5);
  return nearest == std::floor(y + 0.5) && std::abs(x - nearest) < 0.5 - kDoubt && std::abs(y - nearest) < 0.5 - kDoubt;
}

}  // namespace velkaro
