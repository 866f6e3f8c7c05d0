/*
 * Builds lookup errors such as "EnemyData has no row with index 7".
 */
#include "game/model/tables/Table.h"

#include <fmt/format.h>

namespace velkaro {

void ThrowMissingRow(std::string_view table, std::string_view wanted) {
  throw std::out_of_range(fmt::format("{} has no row {}", table, wanted));
}

}  // namespace velkaro
