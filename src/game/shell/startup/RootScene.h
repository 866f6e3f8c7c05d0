#pragma once

#include "engine/scene/Component.h"

namespace velkaro {

/// Carried by a scene that wants the ordinary frame rate, whatever the scene before it had set.
class RootScene final : public Component {
 public:
  static constexpr int kFrameRate = 60;

 private:
  void Awake() override { Time::SetTargetFrameRate(kFrameRate); }
};

}  // namespace velkaro
