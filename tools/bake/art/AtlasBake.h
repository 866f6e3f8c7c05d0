#pragma once

#include <filesystem>
#include <span>

#include "Picture.h"

namespace velkaro {

/// Packs the pictures of `folder` into pages of premultiplied pixels, `<Name>.<page>.png`, and writes their index to
/// `manifest` (`<Name>.atlas`, which the engine's `Atlas` reads) with a make-style list of sources beside it.
void BakeAtlas(const std::filesystem::path& folder, std::span<const Picture> pictures,
               const std::filesystem::path& manifest);

}  // namespace velkaro
