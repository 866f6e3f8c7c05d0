#pragma once

#include "game/model/tables/Table.h"

namespace velkaro {

/// A named setting that remote configuration may overwrite; also the definition of an A/B test.
struct DefineData {
  int index = 0;
  std::string key{};
  mutable std::string value{};  ///< Overwritten in place by remote configuration.
  std::string created_at{};     ///< yyyy-MM-dd, UTC.
  bool enable = false;

  VELKARO_TABLE(DefineData, index, key, value, created_at, enable);
};

}  // namespace velkaro
