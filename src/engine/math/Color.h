/*
 * A plain colour value whose arithmetic works channel by channel, alpha included, and clamps
 * nothing, so that Lerp can blend colours and overshoot.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkaro {

/// Channels run from 0 to 1, and alpha is not premultiplied. The default is white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// `Color::Hex(0xffd23f)`.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xffd23f gives 1, about 0.82 and about 0.25; bits above the lowest 24 are dropped.
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }

  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  // Scales alpha as well; use WithAlpha to change the opacity alone.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so a blend between kWhite and this changes only the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace velkaro
