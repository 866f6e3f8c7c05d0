#pragma once

#include "base/BigNumber.h"
#include "base/Enum.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"

namespace velkaro {

VELKARO_ENUM(E_UnitState, None = 0, Idle, Attack, Die);

/// Anything in a run that has hit points: the board, ground rows and enemies. It is hurt only while the run is playing,
/// and stays dead until it is activated again.
class UnitRoot : public Component {
 public:
  /// `Hit` runs for every blow that counts, the last one included.
  virtual void ApplyDmg(BigNumber dmg);
  /// `count` blows of `dmg`, one every `tick` seconds, each with its number. It ends with this life of the unit.
  Task<> ApplyDoT(BigNumber dmg, float tick, int count);
  void Kill();
  virtual void Die();
  /// An inactive unit counts as dead.
  bool IsDie() const { return state == E_UnitState::Die || !node.IsActiveSelf(); }

  E_UnitState GetState() const { return state; }
  /// Ignored when dead.
  void SetState(E_UnitState newState);

  /// Heals fully.
  void SetMaxHp(BigNumber value) { maxHp = leftHp = value; }
  BigNumber GetMaxHp() const { return maxHp; }
  BigNumber GetLeftHp() const { return leftHp; }
  /// From 0 to 1.
  float GetHpRatio() const;

  bool IsPlayer() const { return isPlayer; }
  bool IsMonster() const { return isMonster; }

  bool IsInvincible() const { return isInvincible; }
  void SetInvincible(bool invincible) { isInvincible = invincible; }
  /// For `dur` seconds; an invincibility that is running is not extended.
  void SetInvinvible(float dur);

  static void PlaySfx(std::string_view addrName);

 protected:
  void OnEnable() override { state = E_UnitState::Idle; }
  /// Every fixed step.
  virtual void CheckUpdate() {}
  virtual void Hit() = 0;
  bool CanBeHurt() const;

  bool isPlayer = false;
  bool isMonster = false;
  E_UnitState state = E_UnitState::None;
  BigNumber maxHp;
  BigNumber leftHp;
  bool isInvincible = false;

 private:
  void FixedUpdate() final { CheckUpdate(); }
};

}  // namespace velkaro
