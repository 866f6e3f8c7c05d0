#pragma once

#include "engine/Time.h"
#include "engine/scene/Component.h"

namespace velkaro {

/// Stops game time while it is live and leaves the time scale alone, so it may come and go whoever else has paused.
class TimeHold : public Component {
  void OnEnable() override { ++Time::Get().holds; }
  void OnDisable() override { --Time::Get().holds; }
};

}  // namespace velkaro
