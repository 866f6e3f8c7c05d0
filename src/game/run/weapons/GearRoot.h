#pragma once

#include "base/BigNumber.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/run/weapons/WeaponSkills.h"

namespace velkaro {

class UnitRoot;
struct GearData;

/// Base of every weapon on the board. It calls `Attack` once every `attackDelay` while the run plays and the target is
/// within reach; out of reach the timer stays full.
class GearRoot : public Component {
 public:
  void Init(E_GearType type);
  bool IsInit() const { return isInit; }
  const GearData& GetData() const;
  Animator* GetAnimator() const { return animator.Get(); }

  /// Both include its animator.
  void Pause();
  void Resume();
  /// Runs after every skill, and so refreshes its `UpgradeLook` too. An override calls this first, then applies the
  /// gear's own skills.
  virtual void UpdateAttackDelay();
  void SetMaxRange(float range) { maxRange = range; }
  /// Of one hit, with the skills taken by now.
  virtual BigNumber GetDamage() const;
  /// Deals `damage`, and shows its number at `spot` in this weapon's style.
  void Hurt(UnitRoot& unit, BigNumber damage, Vec2 spot) const;
  /// All that it has dealt in this run.
  const BigNumber& GetDamageDealt() const { return damageDealt; }

  /// The collider that its own is touching, or null.
  Collider* GetCollidedTarget() const { return collidedTarget.Get(); }
  void UpdateCollidedTarget(Collider* target) { collidedTarget = target; }
  void PlayAnim(std::string_view animName);

  /// News from the board, for the gears that care: it stands in its place; the board is at the top of a jump; a card
  /// has changed the gear's form.
  virtual void OnMounted() {}
  virtual void OnBoardJumped() {}
  virtual void CheckUpgrade() {}

 protected:
  void Awake() override;
  void OnEnable() override { WaitForReach(); }
  void OnTriggerEnter(Collider& other) override { collidedTarget = other; }
  void OnTriggerExit(Collider&) override { collidedTarget = nullptr; }

  virtual void AfterInit();
  virtual void Attack() = 0;
  /// Every step in which the timer runs, before it does.
  virtual void CheckUpdate() {}
  /// On activation, and every step in which it is ready with nothing in reach.
  virtual void WaitForReach() {}

  /// The unit that it is touching, or null.
  UnitRoot* GetCollidedUnit() const;
  /// Makes it attack more often by the share `bonus`.
  void Hasten(float bonus) { attackDelay /= 1 + bonus; }

  const GearData* data = nullptr;
  Ref<Animator> animator;
  Ref<Collider> collidedTarget;
  float attackDelay = 0;
  float elapsedAttackDelayTime = 0;
  /// How far below the board the target may be.
  float maxRange = 12;
  bool isPause = false;

 private:
  void FixedUpdate() final;

  bool isInit = false;
  bool isFirstUpdateAttackDelay = true;
  /// A tally for the curious, which changes nothing that the gear does.
  mutable BigNumber damageDealt;
};

}  // namespace velkaro
