#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace velkaro {

struct AtlasPage;

/// The borders of a nine-slice, which keep their size when the sprite is stretched.
struct SpriteSlice {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return left + top + right + bottom == 0; }
  bool operator==(const SpriteSlice&) const = default;
};

/// A picture of an atlas: a handle that is cheap to copy and stays valid for the life of the process. An empty one
/// draws nothing and has no name and no size. Lengths are in reference pixels.
class Sprite {
 public:
  struct Data {
    std::string name;
    const AtlasPage* page = nullptr;
    /// Where it lies on the page, in pixels from the top left.
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 size;
    Vec2 pivot;
    SpriteSlice slice;
  };

  Sprite() = default;
  explicit Sprite(const Data& data) : data(&data) {}

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Within its atlas: "Item_Coin_A", or "Slime/Body" in a sub-folder.
  const std::string& Name() const { return Get().name; }
  Vec2 Size() const { return Get().size; }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 Pivot() const { return Get().pivot; }
  const SpriteSlice& Slice() const { return Get().slice; }

  const Data& Get() const {
    static const Data kNone;
    return data ? *data : kNone;
  }

 private:
  const Data* data = nullptr;
};

}  // namespace velkaro
