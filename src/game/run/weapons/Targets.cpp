/*
 * Picks targets among the run's rows and enemies for weapons that hurt without contact; the lasers
 * go by the run's nearest enemy.
 */
#include "game/run/weapons/Targets.h"

#include "base/Random.h"
#include "game/run/GameManager.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/ground/GroundComponent.h"

namespace velkaro {

std::vector<Ref<Ground>> RowsWithin(Vec2 center, float radius) {
  std::vector<Ref<Ground>> rows = GameManager::Instance().GetGc().GetGroundList();
  std::erase_if(rows, [&](const Ref<Ground>& row) {
    // The list may hold empty references, so the null check comes first. A row exactly at `radius`
    // is left out.
    return !row || !row->node.IsActive() || Distance(row->node.Position(), center) >= radius;
  });
  return rows;
}

std::vector<Ref<UnitRoot>> EnemiesAndRows() {
  const GameManager& run = GameManager::Instance();
  std::vector<Ref<UnitRoot>> units;
  for (const Ref<Enemy>& enemy : run.GetEnemyList()) units.emplace_back(enemy.Get());
  for (const Ref<Ground>& row : run.GetGc().GetGroundList()) units.emplace_back(row.Get());
  return units;
}

Node* LaserTarget() {
  GameManager& run = GameManager::Instance();
  Node* target = run.GetNearstEnemy();
  // In a boss battle the target alone decides. Otherwise an active row must be available too, or
  // the laser ends even with an enemy near.
  return run.IsBossBattle() || run.GetGc().IsActiveGroundAvailable() ? target : nullptr;
}

std::optional<float> LaserImpactY() {
  const Node* target = GameManager::Instance().GetNearstEnemy();
  if (!target || !target->IsActive()) return std::nullopt;
  const auto* box = target->TryGet<Collider>();
  return box ? box->Bounds().max.y : target->Y();
}

Vec2 RandomSpotOn(const Ground& row, float left, float right) {
  return row.node.Position() + Vec2{Random::Range(left, right), Random::Range(-0.5f, 0.5f) * Ground::kHeight};
}

}  // namespace velkaro
