#pragma once

#include "game/run/weapons/ProjectileRoot.h"

namespace velkaro {

/// Base of the projectiles that stay on when their flight has ended, and eat at the rows around them. Everything that
/// one has set going ends with that life of it.
class LingeringRoot : public ProjectileRoot {
 protected:
  static constexpr float kRadius = 2.65f;

  struct Ticks {
    int maxTickCount = 10;
    float interval = 0.2f;
    float radius = kRadius;
  };

  /// From the end of the flight until it has vanished.
  virtual Task<> Linger() = 0;
  /// The first tick comes at once, and the task ends one interval after the last.
  Task<> StartTick(Ticks ticks);

 private:
  void Colided(bool withEffect) final;
  void OnDisable() final;
  void HurtRows(float radius);

  Task<> lingering;
};

}  // namespace velkaro
