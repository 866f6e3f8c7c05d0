#pragma once

#include "game/run/weapons/GearRoot.h"

namespace velkaro {

/// A gun that kicks with its clip "Attack" at every shot, and rests in "Stop" while nothing is in reach.
template <std::derived_from<GearRoot> Base>
class ContinuousFireGun : public Base {
 protected:
  /// An override calls this first, then fires.
  void Attack() override {
    isWaitForReach = false;
    this->PlayAnim("Attack");
  }

  void WaitForReach() override {
    if (!std::exchange(isWaitForReach, true)) this->PlayAnim("Stop");
  }

 private:
  bool isWaitForReach = false;
};

using ContinuousFireGunRoot = ContinuousFireGun<GearRoot>;

}  // namespace velkaro
