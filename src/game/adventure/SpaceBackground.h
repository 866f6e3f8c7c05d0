#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace velkaro {

/// The sky of a galaxy: tiled layers that ride with the camera and slide by at their own depth.
class SpaceBackground final : public Component {
 public:
  struct Layer {
    Ref<SpriteRenderer> sprite;
    /// 0 stays put on the screen, 1 moves with the map.
    float parallax = 0;
    /// Its picture's own size, once measured.
    Vec2 tile;
  };
  std::vector<Layer> layers;

  /// The layers follow this camera from now on.
  void SetCamera(Camera& followed);

 private:
  void LateUpdate() override;

  Ref<Camera> camera;
};

}  // namespace velkaro
