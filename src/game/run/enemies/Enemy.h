#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/model/rules/Constants.h"
#include "game/run/UnitRoot.h"

namespace velkaro {

struct EnemyData;

/// Base of every enemy and boss: hit points from its row, an attack timer, the hit flash and the death.
///
/// Its node carries its collider and its animator. The clip "Attack" calls `ProcessAttack` and `AfterAttack`, and "Die"
/// calls `HideAfterDie` or `Hide`. The flash and the fade use the node's own tint, so clips tint its children.
class Enemy : public UnitRoot {
 public:
  /// The row of the planet snake's segments, which are too many to be rewarded like other enemies.
  static constexpr int kSnakeBodyIndex = Const::ADVENTURE_SNAKE_BODY_IDX;

  /// Begins a life, on the enemy layer and in the run's list. The first attack comes after half a delay.
  void Init(const EnemyData& data);
  const EnemyData& GetData() const;
  Animator* GetAnimator() const { return animator.Get(); }

  virtual void Attack();
  virtual void BeforeAttack() {}
  virtual void ProcessAttack() {}
  virtual void AfterAttack() { SetState(E_UnitState::Idle); }

  void Die() override;
  /// Fades out for a second, then hides.
  void HideAfterDie();
  void Hide() { node.SetActive(false); }

  /// Neither plays on a dead enemy, and the second does not restart the current clip.
  void PlayAnim(std::string_view animName);
  void PlayAnimSafe(std::string_view animName);

 protected:
  void Awake() override;
  virtual void AfterInit() {}
  void CheckUpdate() override;
  void Hit() override;
  /// Its reward at death.
  virtual void ReleaseBubbles(int count);
  /// How far the board is above it.
  float DistanceToBoard() const;

  Ref<Animator> animator;
  Ref<Collider> boxCollider2D;
  const EnemyData* enemyData = nullptr;
  float attackDelay = 0;
  float elapsedAttackDelayTime = 0;
  bool isFlash = false;

 private:
  Tween tinting;
};

}  // namespace velkaro
