#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace velkaro {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A number with a double's precision and a far greater range, seen as coefficient x 1000^magnitude.
///
/// Within ordinary ranges it computes exactly as a double does, so whole numbers up to 2^53 stay whole. A plain number
/// may be an operand but never converts by itself, which keeps overloads on int and BigNumber apart.
class BigNumber {
 public:
  constexpr BigNumber() = default;
  /// Throws std::domain_error for an infinity or a NaN.
  template <Arithmetic T>
  explicit BigNumber(T number) : BigNumber(Scaled(static_cast<double>(number), 0)) {}
  explicit BigNumber(double coefficient, int magnitude);

  /// In [1, 1000) by absolute value; zero has coefficient 0 and magnitude 0.
  double Coefficient() const;
  int Magnitude() const;

  /// Infinite beyond the range of a double.
  double ToDouble() const;
  float ToFloat() const;
  /// These drop the fraction and saturate.
  int ToInt() const;
  int64_t ToInt64() const;
  BigNumber Truncate() const;
  bool IsZero() const { return value == 0; }

  /// Text such as "1250" or "1.5e+400", which Parse reads back to the very same number.
  std::string ToString() const;
  static std::optional<BigNumber> Parse(std::string_view text);

  BigNumber operator-() const;
  BigNumber& operator+=(BigNumber other);
  BigNumber& operator-=(BigNumber other);
  BigNumber& operator*=(BigNumber other);
  /// Throws std::domain_error for a zero divisor.
  BigNumber& operator/=(BigNumber other);

  BigNumber& operator+=(Arithmetic auto other) { return *this += BigNumber(other); }
  BigNumber& operator-=(Arithmetic auto other) { return *this -= BigNumber(other); }
  BigNumber& operator*=(Arithmetic auto other) { return *this *= BigNumber(other); }
  BigNumber& operator/=(Arithmetic auto other) { return *this /= BigNumber(other); }

  bool operator==(const BigNumber&) const = default;
  std::partial_ordering operator<=>(const BigNumber& other) const;
  bool operator==(Arithmetic auto other) const { return *this == BigNumber(other); }
  std::partial_ordering operator<=>(Arithmetic auto other) const { return *this <=> BigNumber(other); }

 private:
  static BigNumber Scaled(double value, int64_t scale);

  // The number is value x 1e120^scale, with scale 0 for everything from 1e-60 to 1e60.
  double value = 0;
  int scale = 0;
};

/// Two operands of which one is a BigNumber and the other a BigNumber or a plain number.
template <class A, class B>
concept BigOperands = (std::is_same_v<A, BigNumber> && (std::is_same_v<B, BigNumber> || Arithmetic<B>)) ||
                      (Arithmetic<A> && std::is_same_v<B, BigNumber>);

template <class A, class B>
  requires BigOperands<A, B>
BigNumber operator+(A a, B b) {
  return BigNumber(a) += b;
}

template <class A, class B>
  requires BigOperands<A, B>
BigNumber operator-(A a, B b) {
  return BigNumber(a) -= b;
}

template <class A, class B>
  requires BigOperands<A, B>
BigNumber operator*(A a, B b) {
  return BigNumber(a) *= b;
}

template <class A, class B>
  requires BigOperands<A, B>
BigNumber operator/(A a, B b) {
  return BigNumber(a) /= b;
}

}  // namespace velkaro
