/*
 * Splits a picture's path into an atlas and a sprite within it, and looks both up.
 */
#include "engine/assets/Art.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"

namespace velkaro {

Sprite Art(std::string_view path) {
  const Sprite sprite = FindArt(path);
  if (!sprite) Log::Error("There is no sprite {}", path);
  return sprite;
}

Sprite FindArt(std::string_view path) {
  // Only the first slash splits: "Monster/Slime/Body" is "Slime/Body" in "Atlas_Monster".
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {};
  const Atlas* atlas = Assets::FindAtlas(fmt::format("Atlas_{}", path.substr(0, slash)));
  return atlas ? atlas->Find(path.substr(slash + 1)) : Sprite();
}

}  // namespace velkaro
