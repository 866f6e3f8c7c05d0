#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace velkaro {

/// One PNG of premultiplied pixels. Only a renderer ever opens it.
struct AtlasPage {
  std::filesystem::path file;
};

/// The index of one baked folder of pictures.
class Atlas {
 public:
  /// Throws when the manifest cannot be read.
  explicit Atlas(const std::filesystem::path& manifest);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// "Atlas_Item" for the folder assets/art/Item.
  const std::string& Name() const { return name; }
  /// Empty when there is no such sprite.
  Sprite Find(std::string_view spriteName) const;
  /// In order of name.
  std::vector<Sprite> Sprites() const;
  const std::deque<AtlasPage>& Pages() const { return pages; }

  /// A hint that the atlas will soon be drawn: a window then decodes its pages in the background. Finding a sprite
  /// implies it.
  void Preload() const { wanted = true; }
  bool IsWanted() const { return wanted; }

 private:
  std::string name;
  std::deque<AtlasPage> pages;
  std::map<std::string, Sprite::Data, std::less<>> sprites;
  mutable bool wanted = false;
};

}  // namespace velkaro
