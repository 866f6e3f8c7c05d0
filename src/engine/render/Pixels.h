#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace velkaro {

/// A picture in memory, in rows from the top. Safe to use on any thread.
struct Pixels {
  using Rgba = std::array<uint8_t, 4>;

  Pixels() = default;
  /// Transparent.
  Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}

  /// These two throw on failure.
  static Pixels Load(const std::filesystem::path& png);
  void Save(const std::filesystem::path& png) const;

  Rgba& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

  /// Each pixel is the mean of four.
  Pixels Halved() const;
  void MakeGrey();
  /// `other` must fit.
  void Paste(const Pixels& other, int x, int y);

  int width = 0, height = 0;
  std::vector<Rgba> data;
};

}  // namespace velkaro
