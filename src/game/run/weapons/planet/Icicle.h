#pragma once

#include "game/run/weapons/ProjectileRoot.h"

namespace velkaro {

/// Grows under the board and rides with it until it is dropped; then it falls ever faster. While it hangs, a unit
/// breaks it and takes no damage.
class Icicle final : public ProjectileRoot {
 public:
  /// Begins to grow at that x of the board.
  void Hang(float x);
  /// Does nothing to one that is still growing.
  void Drop();

  /// Whether it takes up its spot under the board.
  bool IsHanging() const { return node.IsActive() && !isDrop; }
  bool IsGrowing() const { return growth.IsActive(); }
  float GetSpot() const { return spot; }

 private:
  /// Unlike other projectiles, icicles outlast the start of fever time and a boss's entry.
  void Awake() override {}
  void OnDisable() override { growth.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void Move() override;
  void Colided(bool withEffect) override;

  Tween growth;
  float spot = 0;
  bool isDrop = false;
  float currentSpeed = 0;
};

}  // namespace velkaro
