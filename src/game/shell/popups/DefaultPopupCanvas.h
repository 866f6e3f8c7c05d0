#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

class Camera;

/// The canvas that holds the popup layer. While popups are open outside a run, it has the camera show a small still of
/// the world instead of drawing it. Canvases stay live, so their scroll positions are never disturbed.
class DefaultPopupCanvas final : public Component {
 public:
  void CaptureScreen();
  void ReturnScreen();

 private:
  Ref<Camera> aCamera;
};

}  // namespace velkaro
