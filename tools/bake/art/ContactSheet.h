#pragma once

#include <filesystem>
#include <span>

#include "Picture.h"

namespace velkaro {

struct SheetStyle {
  double zoom = 1;
  /// Marks each picture's bounds and pivot.
  bool guides = false;
};

/// Lays the pictures out in rows on the game's dark violet, each with its name, for an artist to look at.
void WriteContactSheet(std::span<const Picture> pictures, const SheetStyle& style, const std::filesystem::path& file);

}  // namespace velkaro
