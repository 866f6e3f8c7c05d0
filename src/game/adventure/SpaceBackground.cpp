#include "game/adventure/SpaceBackground.h"

namespace velkaro {
namespace {

/// Where a repeating pattern stands under a camera at `position`, as an offset that wraps by one tile.
float Wrapped(float position, float parallax, float tile) {
  return tile > 0 ? -std::fmod(position * parallax, tile) : 0;
}

}  // namespace

void SpaceBackground::SetCamera(Camera& followed) {
  camera = followed;
  node.SetParent(followed.node);
  node.SetLocalPosition({});
  LateUpdate();
}

void SpaceBackground::LateUpdate() {
  if (!camera) return;
  const Vec2 at = camera->node.Position();
  const Vec2 view = Camera::ViewSize();
  for (Layer& layer : layers) {
    if (!layer.sprite) continue;
    if (layer.tile.LengthSquared() == 0) {
      layer.sprite->UseNativeSize();
      layer.tile = layer.sprite->Size();
    }
    const Vec2 tile = layer.tile;
    layer.sprite->SetSize(view + tile * 2);
    layer.sprite->node.SetLocalPosition({Wrapped(at.x, layer.parallax, tile.x), Wrapped(at.y, layer.parallax, tile.y)});
  }
}

}  // namespace velkaro
