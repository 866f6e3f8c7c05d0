/*
 * Gathers the targets of blasts and beams from the run's lists into copies that callers can walk
 * while their hits change the originals.
 */
#include "game/run/weapons/Blast.h"

#include "game/run/GameManager.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/ground/GroundComponent.h"

namespace velkaro {

std::vector<Ref<Ground>> RowsWithin(Vec2 center, float radius) {
  std::vector<Ref<Ground>> rows = GameManager::Instance().GetGc().GetGroundList();
  std::erase_if(rows, [&](const Ref<Ground>& row) {
    // The edge is excluded: with a radius of 2, a row exactly 2 away is left out.
    return !row || !row->node.IsActive() || Distance(row->node.Position(), center) >= radius;
  });
  return rows;
}

std::vector<Ref<UnitRoot>> EnemiesAndRows() {
  const GameManager& run = GameManager::Instance();
  std::vector<Ref<UnitRoot>> units;
  // Enemies go in first, so a capped strike spends its hits on them before the rows. Empty and
  // inactive entries are kept, and callers have to test for them.
  for (const Ref<Enemy>& enemy : run.GetEnemyList()) units.emplace_back(enemy.Get());
  for (const Ref<Ground>& row : run.GetGc().GetGroundList()) units.emplace_back(row.Get());
  return units;
}

}  // namespace velkaro
