#include "base/BigNumber.h"

#include <fmt/format.h>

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

int MagnitudeOf(double value) {
  if (value == 0) return 0;
  const int estimate = static_cast<int>(std::floor(std::log10(std::abs(value)) / 3));
  // The logarithm of a value just short of a power of 1000 rounds up to it.
  return std::abs(value) < ShiftDecimal(1, 3 * estimate) ? estimate - 1 : estimate;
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

double BigNumber::Coefficient() const { return ShiftDecimal(value, -3 * MagnitudeOf(value)); }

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
