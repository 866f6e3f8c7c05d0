#pragma once

#include "game/run/weapons/ProjectileRoot.h"

namespace velkaro {

/// A projectile that ends a hit in one effect. Unless `Move` is overridden, it flies along its own downward axis.
class BurstingProjectile : public ProjectileRoot {
 protected:
  /// How far above itself a shot that has dug into its target shows the effect.
  static constexpr float kSurface = 0.25f;

  explicit BurstingProjectile(std::string_view effectKey, float lift = 0) : effectKey(effectKey), lift(lift) {}

  void Move() override { Advance(); }

  void Colided(bool withEffect) override {
    node.SetActive(false);
    if (withEffect) ShowSmoke();
  }

  std::string effectKey;

 private:
  /// The effect takes the projectile's size.
  void ShowSmoke() const { PlayEffect(effectKey, node.Position() + kUp * lift).SetScale(node.Scale()); }

  float lift;
};

}  // namespace velkaro
