#pragma once

#include "engine/math/Vec2.h"

namespace velkaro::adventure {

/// Where the ship stands when a season begins.
inline constexpr Vec2 kShipStart{0, -10};

/// Object indexes key the save record, so they run on across the galaxies without repeating.
constexpr int FirstObjectIdx(int galaxy) { return galaxy * 1000 + 1; }

}  // namespace velkaro::adventure
