#pragma once

#include "game/run/ground/Ground.h"

namespace velkaro {

/// The standing rows whose middles are less than `radius` from `center`. Blasts hurt rows only. The list is a copy,
/// since breaking one row changes the column.
std::vector<Ref<Ground>> RowsWithin(Vec2 center, float radius);

/// What beams and flames walk: the listed enemies, then the rows. Also a copy; a hit may deactivate those after it.
std::vector<Ref<UnitRoot>> EnemiesAndRows();

}  // namespace velkaro
