#pragma once

#include "engine/ui/Image.h"

namespace velkaro {

/// Scrolls the pattern of its node's tiled image along a diagonal, on real time.
class TileComponent : public Component {
 public:
  enum class MoveDir {
    LeftTop_To_RightBottom,
    RightTop_To_LeftBottom,
    LeftBottom_To_RightTop,
    RightBottom_To_LeftTop,
  };

  /// In tiles a second.
  float moveSpeed = 0.1f;
  MoveDir direction = MoveDir::LeftTop_To_RightBottom;
  bool isPlaying = true;

  /// How many times denser than its own size the pattern is. Tiles keep their shape, so the denser axis counts.
  void SetTiling(Vec2 value);
  void ResetOffset();
  /// How far into the pattern the image looks, which is opposite to the way the pattern moves.
  Vec2 CurrentOffset() const { return currentOffset; }

 private:
  void Start() override;
  void Update() override;
  void SetOffset(Vec2 offset);

  Ref<Image> targetImg = node.TryGet<Image>();
  Vec2 tiling{1, 1};
  float currentTime = 0;
  Vec2 currentOffset;
};

}  // namespace velkaro
