#pragma once

#include "game/run/enemies/EnemyOnGround.h"

namespace velkaro {

/// A rider that strolls about the middle of its row and shrugs off direct hits: only damage to the row reaches it.
/// It faces left, and has the clips "Move" and "Idle".
class ReflectEnemy : public EnemyOnGround {
 public:
  /// Of the collider: narrower than the pictures, so that a gun in the middle gets past it more often than not.
  static constexpr float kWidth = 1.3f;

  explicit ReflectEnemy(float rideHeight);

  void ApplyDmg(BigNumber dmg) override;
  void ApplyDmgFromGround(BigNumber dmg) override { UnitRoot::ApplyDmg(dmg); }
  /// It attacks between walks, not by the timer.
  void Attack() override {}
  void Die() override;

 protected:
  void AfterInit() override;
  void Start() override { walk = Move(); }

  /// Whether it attacks after every third walk.
  bool canAttack = false;

 private:
  Task<> Move();
  void Flip();

  float rideHeight;
  Ref<Node> reflectEffect;
  Task<> walk;
  Tween currentTween;
  bool isMovingRight = false;
};

}  // namespace velkaro
