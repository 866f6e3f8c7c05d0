#pragma once

#include "game/run/enemies/Enemy.h"
#include "game/run/ground/Ground.h"

namespace velkaro {

/// An enemy that rides a Polluted row, as its child, and takes the damage dealt to that row.
class EnemyOnGround : public Enemy {
 public:
  /// Above the middle of its row.
  static constexpr float kRideHeight = 0.5f;

  virtual void ApplyDmgFromGround(BigNumber dmg) { ApplyDmg(dmg); }

  void SetTargetGround(Ground& ground);
  Ground* GetTargetGround() const;

  /// Called by the clip that brings it out of the ground.
  void OnSpawn() { isSpawnFinish = true; }
  bool IsSpawnFinish() const { return isSpawnFinish; }

 protected:
  void OnDisable() override { targetGround = nullptr; }
  void Hit() override;

 private:
  Ref<Ground> targetGround;
  bool isSpawnFinish = false;
};

/// The row's upper face, as seen from a rider at that height.
constexpr Vec2 FootOfRider(float rideHeight = EnemyOnGround::kRideHeight) {
  return {0, Ground::kHeight / 2 - rideHeight};
}

}  // namespace velkaro
