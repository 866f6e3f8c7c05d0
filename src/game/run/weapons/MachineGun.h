#pragma once

#include "game/run/weapons/ContinuousFireGunRoot.h"

namespace velkaro {

/// The gun that every run begins with: one straight bullet an attack.
class MachineGun final : public ContinuousFireGunRoot {
 public:
  /// It is ready at once after every skill.
  void UpdateAttackDelay() override;

 private:
  void Attack() override;
};

}  // namespace velkaro
