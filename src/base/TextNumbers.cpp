/*
 * Turns numbers into decimal text by rounding digit characters instead of binary values. The
 * fixed, trimmed, general and grouped forms pass through FixedDigits, which takes the leading
 * significant digits, rounds them as a string and sets the point. Padded and Clock need integer
 * formatting alone.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"

namespace velkaro::Text {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kAllDecimals = 20;

void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

std::string FixedDigits(double value, int significant, int decimals) {
  if (!std::isfinite(value)) return fmt::format("{}", value);

  // For 1.005 and 15 digits this is "1.00500000000000e+00": the binary error lies below the last
  // digit kept, so the rounding further down sees a true 5. The exponent follows the digits, the
  // point and the 'e', hence significant + 2.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  const int exponent = std::stoi(scientific.substr(significant + 2));
  std::string digits = scientific.front() + scientific.substr(2, significant - 1);
  // Keeps the first character the units digit: 0.05 starts "005".
  if (exponent < 0) digits.insert(0, -exponent, '0');

  const size_t kept = std::max(exponent, 0) + 1 + decimals;
  const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundsUp) Increment(digits);

  // A value that rounds to zero loses its sign: -0.001 at two decimals is "0.00".
  const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  // Counted from the end, because a carry may have added a digit: 9.99 at one decimal goes from
  // "99" to "100" to "10.0".
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return isNegative ? "-" + digits : digits;
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros belong to the number: "100" must not become "1".
  if (!Contains(text, ".")) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::string Fixed(double value, int decimals) { return FixedDigits(value, kDoubleDigits, decimals); }

std::string Fixed(float value, int decimals) { return FixedDigits(value, kFloatDigits, decimals); }

std::string Trimmed(double value, int decimals) { return WithoutTrailingZeros(Fixed(value, decimals)); }

std::string Trimmed(float value, int decimals) { return WithoutTrailingZeros(Fixed(value, decimals)); }

std::string General(double value) { return Trimmed(value, kAllDecimals); }

std::string General(float value) { return Trimmed(value, kAllDecimals); }

std::string Grouped(double value) {
  std::string text = Fixed(value, 0);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

// The width counts the sign, so -7 at two digits needs width 3 to give "-07".
std::string Padded(int64_t value, int digits) { return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits); }

std::string Clock(int64_t seconds, bool withHours) {
  constexpr int64_t kHour = 3600;
  const int64_t left = std::max<int64_t>(seconds, 0);
  const std::string minutes = fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
  return withHours || left >= kHour ? fmt::format("{:02}:{}", left / kHour, minutes) : minutes;
}

}  // namespace velkaro::Text
