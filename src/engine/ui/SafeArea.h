#pragma once

#include "engine/scene/Component.h"

namespace velkaro {

/// Anchors a panel that covers the canvas to the part of it that no notch or system bar hides. On a device without
/// any, the panel gets a fixed margin at the top instead.
class SafeArea final : public Component {
 public:
  bool ConformX = false;
  bool ConformY = false;
  /// With `ConformY`, which of the two edges are followed.
  bool ConformTop = true;
  bool ConformBottom = true;
  float MarginTopIfNoSafeArea = 28;

  /// Happens every frame on a device with insets.
  void Refresh();

 private:
  void Awake() override;
  void Update() override;

  bool hasSafeArea = false;
};

}  // namespace velkaro
