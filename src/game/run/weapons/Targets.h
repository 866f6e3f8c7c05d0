#pragma once

#include "game/run/ground/Ground.h"

namespace velkaro {

// What the weapons that need no contact find to hurt. The lists are copies, since a hit changes the run's own.

/// The standing rows whose middles are less than `radius` from `center`. Blasts hurt rows only.
std::vector<Ref<Ground>> RowsWithin(Vec2 center, float radius);

/// The listed enemies, then the rows. Some are inactive, and a hit may deactivate those after it.
std::vector<Ref<UnitRoot>> EnemiesAndRows();

/// What a laser burns at this tick; null when it is to end.
Node* LaserTarget();
/// The height at which a laser meets the run's target, if that is still there.
std::optional<float> LaserImpactY();

/// Where to show one of many damage numbers on a row: anywhere from `left` to `right` of its middle.
Vec2 RandomSpotOn(const Ground& row, float left, float right);

}  // namespace velkaro
