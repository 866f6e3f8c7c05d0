#pragma once

#include "game/run/RunParts.h"
#include "game/run/enemies/EnemyOnGround.h"

namespace velkaro {

// The features and clips that the common enemies share.

/// A scowl that can roar and be knocked out.
struct EnemyFace {
  /// `position` is between the eyes.
  EnemyFace(Node& head, Vec2 position, float scale = 1);

  void Roar(Clip& clip, float from, float until) const;
  void KnockOut(Clip& clip) const;

  Node& root;
  Node& eyes;
  Node& eyesOut;
  Node& mouth;
  Node& mouthOpen;
};

/// Gives an enemy a collider that stands on its origin, and an animator.
Animator& AddEnemyBase(Node& root, Vec2 size);

/// The default clip of a rider: `rig` bursts out of the row, and "Idle" follows.
void AddSpawnClip(EnemyOnGround& rider, Node& rig);
/// "Idle": `rig` breathes.
Clip& AddIdleClip(Enemy& enemy, Node& rig);
/// "Attack", which calls `ProcessAttack` at `strike` seconds and returns to "Idle".
Clip& AddAttackClip(Enemy& enemy, float strike, float seconds);
/// "Die": `rig` bursts in a splash of `color` and fades.
Clip& AddDieClip(Enemy& enemy, Node& rig, Color color);

/// Until `strike`, flashes warning signs above `parent` and a lane that shows how far up the attack reaches.
void AddTelegraph(Clip& attack, Node& parent, float strike, float reach);

}  // namespace velkaro
