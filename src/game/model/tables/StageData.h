#pragma once

#include "game/model/enums/RunEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// One playable level of a game mode.
struct StageData {
  int index = 0;
  E_GameMode mode{};
  int chapter = 0;
  int stage = 0;
  int level = 0;
  int goal = 0;                    ///< Read it through GetGoal.
  std::vector<int> enemy_list{};   ///< EnemyData indexes; an entry 0 spawns nothing.
  int boss = 0;                    ///< An EnemyData index, or 0.
  int boss_spawn_point = 0;        ///< The depth at which the boss enters.
  std::vector<int> reward_list{};  ///< RewardData indexes.

  VELKARO_TABLE(StageData, index, mode, chapter, stage, level, goal, enemy_list, boss, boss_spawn_point, reward_list);
};

}  // namespace velkaro
