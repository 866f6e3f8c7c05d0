#include "base/BigNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"

namespace velkaro {
namespace {

constexpr int kStepDigits = 120;
constexpr int kStepMagnitudes = kStepDigits / 3;
constexpr double kStep = 1e120;
constexpr double kLargestValue = 1e60;
constexpr double kSmallestValue = 1e-60;
constexpr int64_t kLargestScale = 10'000'000;

/// The double's shortest decimal digits with the point moved. Multiplying instead would turn 1.001K into 1000.9999...
double ShiftDecimal(double value, int places) {
  const std::string text = fmt::format("{}", value);
  const size_t e = text.find('e');
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  return Text::ParseDouble(fmt::format("{}e{}", text.substr(0, e), exponent + places)).value();
}

/// The powers of a thousand from 1e-63 to 1e60, which cover every value that a scale holds, as the compiler rounds
/// them: in a double, and in the widest type at hand.
constexpr int kLowestPower = -21;
constexpr std::array<double, 42> kThousands{
    1e-63, 1e-60, 1e-57, 1e-54, 1e-51, 1e-48, 1e-45, 1e-42, 1e-39, 1e-36, 1e-33, 1e-30, 1e-27, 1e-24,
    1e-21, 1e-18, 1e-15, 1e-12, 1e-9,  1e-6,  1e-3,  1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,
    1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,  1e45,  1e48,  1e51,  1e54,  1e57,  1e60,
};
constexpr std::array<long double, 42> kWideThousands{
    1e-63L, 1e-60L, 1e-57L, 1e-54L, 1e-51L, 1e-48L, 1e-45L, 1e-42L, 1e-39L, 1e-36L, 1e-33L, 1e-30L, 1e-27L, 1e-24L,
    1e-21L, 1e-18L, 1e-15L, 1e-12L, 1e-9L,  1e-6L,  1e-3L,  1e0L,   1e3L,   1e6L,   1e9L,   1e12L,  1e15L,  1e18L,
    1e21L,  1e24L,  1e27L,  1e30L,  1e33L,  1e36L,  1e39L,  1e42L,  1e45L,  1e48L,  1e51L,  1e54L,  1e57L,  1e60L,
};
/// Up to 1000^7 the powers are whole in a double, so that a quotient by one is rounded once, and rightly.
constexpr int kExactPowers = 7;

double PowerOfThousand(int magnitude) { return kThousands.at(magnitude - kLowestPower); }

int MagnitudeOf(double value) {
  if (value == 0) return 0;
  const int estimate = static_cast<int>(std::floor(std::log10(std::abs(value)) / 3));
  // The logarithm of a value just short of a power of 1000 rounds up to it.
  return std::abs(value) < PowerOfThousand(estimate) ? estimate - 1 : estimate;
}

/// `value` / 1000^`magnitude`: 1001 gives 1.001 and not 1.000999... Exact up to 1000^7, and past it within the last
/// digit, which no display shows.
double ShiftThousands(double value, int magnitude) {
  if (magnitude == 0) return value;
  if (magnitude > 0 && magnitude <= kExactPowers) return value / PowerOfThousand(magnitude);
  if (magnitude < 0 && -magnitude <= kExactPowers) return value * PowerOfThousand(-magnitude);
  // The power itself is rounded here, and the wider division makes up for it.
  return static_cast<double>(static_cast<long double>(value) / kWideThousands.at(magnitude - kLowestPower));
}

}  // namespace

BigNumber::BigNumber(double coefficient, int magnitude) {
  const BigNumber base(coefficient);
  const auto steps = static_cast<int>(std::lround(static_cast<double>(magnitude) / kStepMagnitudes));
  const auto rest = static_cast<int>(magnitude - int64_t{steps} * kStepMagnitudes);
  *this = Scaled(ShiftDecimal(base.value, 3 * rest), int64_t{base.scale} + steps);
}

BigNumber BigNumber::Scaled(double value, int64_t scale) {
  if (!std::isfinite(value)) throw std::domain_error("A BigNumber must be finite");
  if (value == 0) return {};
  for (; std::abs(value) >= kLargestValue; ++scale) value /= kStep;
  for (; std::abs(value) < kSmallestValue; --scale) value *= kStep;
  if (std::abs(scale) > kLargestScale) throw std::domain_error("A BigNumber is out of range");

  BigNumber number;
  number.value = value;
  number.scale = static_cast<int>(scale);
  return number;
}

double BigNumber::Coefficient() const {
  if (value == 0) return 0;
  const double coefficient = ShiftThousands(value, MagnitudeOf(value));
  // A rounded power may leave it a hair outside the range that its magnitude puts it in: 1e-39 / 1e-39 may fall short
  // of 1.
  return std::copysign(std::clamp(std::abs(coefficient), 1.0, std::nextafter(1000.0, 0.0)), coefficient);
}

int BigNumber::Magnitude() const { return MagnitudeOf(value) + scale * kStepMagnitudes; }

double BigNumber::ToDouble() const {
  if (scale == 0) return value;
  // In two halves, because the whole factor may overflow where the product does not.
  const double half = std::pow(kLargestValue, scale);
  return value * half * half;
}

float BigNumber::ToFloat() const { return static_cast<float>(ToDouble()); }

int BigNumber::ToInt() const { return SaturateCast<int>(ToDouble()); }

int64_t BigNumber::ToInt64() const { return SaturateCast<int64_t>(ToDouble()); }

BigNumber BigNumber::Truncate() const { return scale > 0 ? *this : BigNumber(std::trunc(ToDouble())); }

std::string BigNumber::ToString() const {
  if (scale == 0) return fmt::format("{}", value);
  const std::string text = fmt::format("{:.16e}", value);
  const size_t e = text.find('e');
  return fmt::format("{}e{:+}", text.substr(0, e), std::stoi(text.substr(e + 1)) + scale * kStepDigits);
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
  const size_t e = text.find('e');
  const std::optional<int> exponent = e == std::string_view::npos ? 0 : Text::ParseInt(text.substr(e + 1));
  if (!exponent) return std::nullopt;

  const auto scale = static_cast<int64_t>(std::floor(static_cast<double>(*exponent) / kStepDigits + 0.5));
  const auto value = Text::ParseDouble(fmt::format("{}e{}", text.substr(0, e), *exponent - scale * kStepDigits));
  if (!value || std::abs(scale) >= kLargestScale / 2) return std::nullopt;
  return Scaled(*value, scale);
}

BigNumber BigNumber::operator-() const { return Scaled(-value, scale); }

BigNumber& BigNumber::operator+=(BigNumber other) {
  if (other.IsZero()) return *this;
  if (IsZero()) return *this = other;
  if (scale < other.scale) std::swap(*this, other);

  const int gap = scale - other.scale;
  if (gap > 1) return *this;
  return *this = Scaled(value + (gap == 0 ? other.value : other.value / kStep), scale);
}

BigNumber& BigNumber::operator-=(BigNumber other) { return *this += -other; }

BigNumber& BigNumber::operator*=(BigNumber other) { return *this = Scaled(value * other.value, scale + other.scale); }

BigNumber& BigNumber::operator/=(BigNumber other) {
  if (other.IsZero()) throw std::domain_error("A BigNumber was divided by zero");
  return *this = Scaled(value / other.value, scale - other.scale);
}

std::partial_ordering BigNumber::operator<=>(const BigNumber& other) const {
  if (scale == other.scale) return value <=> other.value;
  return (*this - other).value <=> 0.0;
}

}  // namespace velkaro
