/*
 * Reads an atlas manifest, in which each sprite belongs to the page named last before it. Sprite
 * handles keep the address of their data in the map, and that data the address of its page in the
 * deque, so neither container may move or drop elements while handles are in use.
 */
#include "engine/assets/Atlas.h"

#include <fstream>
#include <iomanip>
#include <stdexcept>

namespace velkaro {
namespace {

Sprite::Data ReadSprite(std::istream& stream, const AtlasPage& page) {
  Sprite::Data sprite{.page = &page};
  Vec2 viewOrigin;
  stream >> std::quoted(sprite.name) >> sprite.x >> sprite.y >> sprite.width >> sprite.height;
  // The view's origin is its top left corner: an origin of (-32, -48) and a size of 64 by 64 give
  // the pivot (0.5, 0.25).
  stream >> viewOrigin.x >> viewOrigin.y >> sprite.size.x >> sprite.size.y;
  stream >> sprite.slice.left >> sprite.slice.top >> sprite.slice.right >> sprite.slice.bottom;
  // An SVG's y axis points down.
  sprite.pivot = {-viewOrigin.x / sprite.size.x, 1 + viewOrigin.y / sprite.size.y};
  return sprite;
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& manifest) : name("Atlas_" + manifest.stem().string()) {
  std::ifstream stream(manifest);
  for (std::string word; stream >> word;) {
    if (word == "page" && stream >> std::quoted(word)) {
      pages.push_back({manifest.parent_path() / word});
    } else if (word == "sprite" && !pages.empty()) {
      const Sprite::Data sprite = ReadSprite(stream, pages.back());
      sprites.emplace(sprite.name, sprite);
    } else {
      break;
    }
  }
  // A file that would not open never reaches its end, nor does a loop left at an unknown word with
  // text after it.
  if (!stream.eof()) throw std::runtime_error("Cannot read the atlas " + manifest.string());
}

Sprite Atlas::Find(std::string_view spriteName) const {
  const auto found = sprites.find(spriteName);
  if (found == sprites.end()) return {};
  Preload();
  return Sprite(found->second);
}

std::vector<Sprite> Atlas::Sprites() const {
  std::vector<Sprite> all;
  // This must be a reference, as a Sprite stores the address of its data.
  for (const auto& [spriteName, data] : sprites) all.emplace_back(data);
  return all;
}

}  // namespace velkaro
