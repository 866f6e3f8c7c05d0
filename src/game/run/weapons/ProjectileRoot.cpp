#include "game/run/weapons/ProjectileRoot.h"

#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/NumberFontComponent.h"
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
  if (Distance(startPos, node.Position()) < range) {
    Move();
  } else if (!std::exchange(isCollided, true)) {
    Colided(false);
  }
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
  unit.ApplyDmg(damage);
  if (dynamic_cast<ReflectEnemy*>(&unit)) return;
  GameManager::Instance().GetNf().ShowDamage(damage, node.Position(), IsPlanetWeapon(launcher->GetData().gear_type));
}

void ProjectileRoot::CheckCollided() {
  if (!isPiercing || pierceCount >= maxPierceCount) {
    isCollided = true;
    Colided(true);
  }
  ++pierceCount;
}

}  // namespace velkaro
