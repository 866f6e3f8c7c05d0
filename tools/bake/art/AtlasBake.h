#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "Picture.h"

namespace velkaro {

/// One folder of assets/art and the manifest of its atlas, `<Name>.atlas`, which the engine's `Atlas` reads.
struct AtlasSource {
  std::filesystem::path folder;
  std::filesystem::path manifest;
  std::vector<Picture> pictures;
};

/// Which of the atlases each picture that is lent to another lies on, by the picture's file.
using PageHosts = std::map<std::filesystem::path, const AtlasSource*>;

/// Reads a list of pictures that are drawn among another folder's, one line for each host folder: its name, then the
/// pictures that it takes in, by their paths as sprites, such as `UI Item/Item_Coin_A`. `#` begins a comment. Both
/// the host and each picture's own folder must be among `atlases`.
PageHosts ReadPageHosts(const std::filesystem::path& list, std::span<const AtlasSource> atlases,
                        const std::filesystem::path& artRoot);

/// Packs each atlas's pictures into pages of premultiplied pixels, `<Name>.<page>.png`, and writes their index to its
/// manifest. A picture that `hosts` lends to another atlas is packed onto that atlas's pages, where it shares the
/// batches of its neighbours, and keeps its name in its own. `dependencies` names a make-style list of every source,
/// with the first manifest as its target.
void BakeAtlases(std::span<const AtlasSource> atlases, const PageHosts& hosts,
                 const std::filesystem::path& dependencies);

}  // namespace velkaro
