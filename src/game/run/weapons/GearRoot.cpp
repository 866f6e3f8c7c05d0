/*
 * Drives a gear from its data row to its shots. `Init` finds the row and sets the delay; from then
 * on `FixedUpdate` lets time add up and calls `Attack` once the delay is over and an enemy is in
 * reach. Derived weapons supply the attack and report their hits through `Hurt`, which keeps the
 * damage tally.
 */
#include "game/run/weapons/GearRoot.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/NumberFontComponent.h"
#include "game/run/UnitRoot.h"
#include "game/run/weapons/UpgradeLook.h"

namespace velkaro {

void GearRoot::Awake() { animator = node.TryGet<Animator>(); }

void GearRoot::Init(E_GearType type) {
  data = &GearData::GearDataList.Get(&GearData::gear_type, type);
  // Needs `data`, since `GetData` throws without it. `isInit` follows last, and holds
  // `FixedUpdate` back until the delay is set.
  AfterInit();
  isInit = true;
}

void GearRoot::AfterInit() {
  WaitForReach();
  UpdateAttackDelay();
}

const GearData& GearRoot::GetData() const {
  if (!data) throw std::logic_error(node.name + " was used before Init");
  return *data;
}

void GearRoot::Pause() {
  if (animator) animator->speed = 0;
  isPause = true;
}

void GearRoot::Resume() {
  if (animator) animator->speed = 1;
  isPause = false;
}

void GearRoot::UpdateAttackDelay() {
  const GearData& row = GetData();
  // Starts from the row each time, so that repeated updates do not pile up the speed bonus.
  attackDelay = row.delay;
  if (IsPlanetWeapon(row.gear_type)) Hasten(Balancing::GetPlanetWeaponOptionValueSum(row.gear_type).speed);
  // The first update counts the delay as already served, so a new gear may fire at once. Later
  // ones leave the time run so far alone.
  if (std::exchange(isFirstUpdateAttackDelay, false)) elapsedAttackDelayTime = attackDelay;
  if (auto* look = node.TryGet<UpgradeLook>(); look && look->Refresh()) FlashWhite(node, 1, 0.8f);
}

BigNumber GearRoot::GetDamage() const { return Balancing::GetGearDamage(GetData()); }

void GearRoot::Hurt(UnitRoot& unit, BigNumber damage, Vec2 spot) const {
  // Tallied before the damage is applied, or the killing blow would find the unit dead and go
  // uncounted. The full amount is added, even beyond what the unit had left.
  if (!unit.IsDie() && GameManager::Instance().IsPlaying()) damageDealt += damage;
  unit.ApplyDmg(damage);
  GameManager::Instance().GetNf().ShowDamage(damage, spot, IsPlanetWeapon(GetData().gear_type));
}

void GearRoot::PlayAnim(std::string_view animName) {
  if (animator) {
    animator->Play(animName);
  } else {
    Log::Error("animator is null");
  }
}

UnitRoot* GearRoot::GetCollidedUnit() const {
  return collidedTarget ? collidedTarget->node.TryGet<UnitRoot>() : nullptr;
}

void GearRoot::FixedUpdate() {
  if (!isInit || isPause) return;
  GameManager& run = GameManager::Instance();
  if (!run.IsPlaying()) return;

  CheckUpdate();
  elapsedAttackDelayTime += Time::Delta();
  if (elapsedAttackDelayTime < attackDelay) return;
  // The elapsed time is kept while waiting, so the shot goes off on the first step with an enemy
  // in reach.
  if (run.GetBoardY() - run.GetNearstEnemyY() > maxRange) return WaitForReach();
  Attack();
  // Back to zero, not down by the delay: time run over it is not credited to the next shot.
  elapsedAttackDelayTime = 0;
}

}  // namespace velkaro
