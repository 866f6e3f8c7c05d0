#pragma once

#include "game/model/tables/Table.h"

namespace velkaro {

/// A named setting with a progress threshold and a switch.
struct ConstData {
  int index = 0;
  std::string key{};
  int chapter = 0;  ///< A progress stage, despite the name.
  int stage = 0;    ///< A level within that stage.
  int value = 0;
  bool enable = false;

  VELKARO_TABLE(ConstData, index, key, chapter, stage, value, enable);
};

}  // namespace velkaro
