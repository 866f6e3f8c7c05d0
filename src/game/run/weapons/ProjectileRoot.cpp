/*
 * Carries a pooled projectile from launch to its end. `Init` resets the flight, `FixedUpdate`
 * moves it until it is out of range or adrift, and contacts go through `CheckEnemyHit` to `Strike`
 * and `CheckCollided`. Both endings set `isCollided` before they call `Colided`, which keeps later
 * contacts from hurting.
 */
#include "game/run/weapons/ProjectileRoot.h"

#include "game/model/tables/GameData.h"
#include "game/run/GameManager.h"
#include "game/run/bosses/Boss.h"
#include "game/run/enemies/ReflectEnemy.h"

namespace velkaro {

void ProjectileRoot::Awake() { GameManager::Instance().AddProjectile(node); }

void ProjectileRoot::Init(E_ProjectileIndex index, GearRoot& from) {
  Init(ProjectileData::ProjectileDataMap.at(static_cast<int>(index)), from);
}

void ProjectileRoot::Init(const ProjectileData& projectileData, GearRoot& from) {
  data = &projectileData;
  launcher = from;
  // The range is measured in a straight line from here, even if `AfterInit` or the gear then moves
  // the projectile.
  startPos = from.node.Position();
  node.SetPosition(startPos);
  isInit = true;
  isCollided = false;
  maxPierceCount = 1;
  pierceCount = 0;
  range = projectileData.range;
  AfterInit();
}

const ProjectileData& ProjectileRoot::GetData() const {
  if (!data) throw std::logic_error(node.name + " was used before Init");
  return *data;
}

float ProjectileRoot::GetSpeed() const { return GetData().spd; }

void ProjectileRoot::FixedUpdate() {
  if (!isInit) return;
  if (Distance(startPos, node.Position()) < range && !IsAdrift()) {
    Move();
  } else if (!std::exchange(isCollided, true)) {
    Colided(false);
  }
}

void ProjectileRoot::Advance(Vec2 direction) { node.TranslateAlongSelf(direction * (GetSpeed() * Time::Delta())); }

void ProjectileRoot::UpdateSpriteDirection(Vec2 direction) {
  if (direction.x != 0) node.SetScale({direction.x > 0 ? -1.0f : 1.0f, 1});
}

void ProjectileRoot::CheckEnemyHit(Collider& other) {
  if (!GameManager::Instance().IsPlaying()) return node.SetActive(false);
  UnitRoot* unit = isCollided ? nullptr : FindVictim(other);
  if (!unit) return;
  Strike(*unit, launcher->GetDamage());
  CheckCollided();
}

UnitRoot* ProjectileRoot::FindVictim(Collider& other) {
  auto* unit = other.node.TryGet<UnitRoot>();
  // The dungeon's boss can only be outrun.
  return RunMode() == E_GameMode::Dungeon_A && dynamic_cast<Boss*>(unit) ? nullptr : unit;
}

void ProjectileRoot::Strike(UnitRoot& unit, BigNumber damage) {
  if (dynamic_cast<ReflectEnemy*>(&unit)) return unit.ApplyDmg(damage);
  launcher->Hurt(unit, damage, node.Position());
}

void ProjectileRoot::CheckCollided() {
  // With an allowance of 2, hits at counts 0 and 1 pass through, and the third, at 2, ends the
  // flight.
  if (!isPiercing || pierceCount >= maxPierceCount) {
    isCollided = true;
    Colided(true);
  }
  ++pierceCount;
}

}  // namespace velkaro
