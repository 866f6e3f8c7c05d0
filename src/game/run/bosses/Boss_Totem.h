#pragma once

#include "game/run/bosses/BossRig.h"

namespace velkaro {

/// Base of the bosses that hover below the board and leap at it. A strike ends by calling `AfterAttack` itself.
class Boss_Totem : public Boss {
 public:
  Task<> EntryBoss() override { return EnterAsSilhouette(16); }

 protected:
  static constexpr float kLaneWidth = 6;

  void Awake() override;
  void MoveWithPlayer() override { KeepBelowBoard(12, 14); }

  /// Takes aim at where the board is now, and shows a lane that ends `shortBy` under it.
  Tween Aim(float seconds, float shortBy = 0);
  /// Leaps until it is its own height and `clearance` under the aim, and sinks back.
  Task<> Leap(float clearance, float seconds, Ease ease);

  /// The board's height when it took aim.
  float boardY = 0;
};

/// The flame on which a totem rides. It flares in `attack` for the leap at `leap` seconds.
void AddTotemJet(const BossRig& rig, Clip& attack, float leap, Color sparks);
/// Crouches and trembles until `leap`, and stretches in the leap.
void AddTotemLeap(const BossRig& rig, Clip& attack, float leap);

}  // namespace velkaro
