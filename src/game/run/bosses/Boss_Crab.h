#pragma once

#include "game/run/bosses/BossRig.h"

namespace velkaro {

/// Base of the crabs, which stand on the ground, pass every hit on to the row beneath them, and fight with bubbles.
class Boss_Crab : public Boss {
 public:
  Task<> EntryBoss() override;
  void ApplyDmg(BigNumber dmg) override;
  void BeforeAttack() override;
  void Die() override;

 protected:
  void Awake() override;
  /// Blows `count` bubbles one after another, along the up of each of `spawnPoints` in turn.
  Task<> BlowBubbles(int count, std::vector<Ref<Node>> spawnPoints);

 private:
  void OnDisable() override;
  void CheckUpdate() override;
  void Hit() override;

  void Shake();
  void StartFall(float groundY);
  /// Points at the bubble that is nearest to the board.
  void CheckBubbleTutorial();
  void LoadArrowPointer();
  void AddBubble(Node& bubble);

  bool isFalling = false;
  Tween shake;
  Ref<Node> pointerObj;
  std::vector<Ref<Node>> bubbles;
};

/// Gives a crab a pair of legs for each of `hips`, and the clip "Move" in which they scuttle.
void AddCrabLegs(const BossRig& rig, const std::vector<PartDef>& hips);
/// A claw that snaps while it idles. `hinge` is where its pincer is.
Node& AddCrabClaw(const BossRig& rig, const PartDef& arm, Vec2 hinge);
/// The harmless froth that tells of the bubbles to come.
void AddCrabFoam(Clip& attack, Node& mouth, float from, float until);

}  // namespace velkaro
