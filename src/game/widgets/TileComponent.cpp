/*
 * Adds up real frame time and turns it into a diagonal scroll of the image's pattern; a node
 * without an image disables the component at its start.
 */
#include "game/widgets/TileComponent.h"

#include "base/Log.h"

namespace velkaro {

void TileComponent::Start() {
  if (targetImg) return;
  Log::Error("[TileComponent] Image component not found on {}", node.name);
  SetEnabled(false);
}

void TileComponent::Update() {
  if (!isPlaying || !targetImg) return;
  // Indexed by MoveDir, so the order must match the enum. At speed 0.1, five seconds of the first
  // direction give an offset of (-0.5, 0.5) and a scroll of (0.5, -0.5).
  constexpr std::array<Vec2, 4> kHeadings{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
  currentTime += Time::RealDelta();
  SetOffset(kHeadings.at(static_cast<size_t>(direction)) * (currentTime * moveSpeed));
}

void TileComponent::SetTiling(Vec2 value) {
  if (targetImg) {
    // Scales by old over new, so that repeated calls do not add up: going from 1 to 2 halves
    // detailScale, and going back restores it.
    targetImg->style.detailScale *= std::max(tiling.x, tiling.y) / std::max(value.x, value.y);
    targetImg->node.MarkLayoutDirty();
  }
  tiling = value;
}

void TileComponent::ResetOffset() {
  currentTime = 0;
  SetOffset({});
}

void TileComponent::SetOffset(Vec2 offset) {
  currentOffset = offset;
  if (targetImg) targetImg->style.scroll = -offset;
}

}  // namespace velkaro
