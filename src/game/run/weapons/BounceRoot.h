#pragma once

#include "engine/physics/Body.h"
#include "game/run/weapons/ProjectileRoot.h"

namespace velkaro {

/// Base of the projectiles that bounce off units and the sides of the screen, hurting everything but the board, until
/// their bounces are used up. Their `Body` carries them.
class BounceRoot : public ProjectileRoot {
 public:
  /// Gives its node a body and a round collider.
  BounceRoot(float radius, float gravityScale);

  void SetVelocity(Vec2 velocity) { rb->velocity = velocity; }

 protected:
  void OnEnable() override;
  /// After each bounce that counted.
  virtual void CheckSplit() {}

  void InitTrail(Color color);
  void AddBounceCount(int count) { maxBounceCount += count; }
  void SetBounceCount(int count) { maxBounceCount = count; }
  void SetDmgRatio(float ratio) { dmgRatio = ratio; }
  bool IsCopied() const { return isCopied; }
  /// Sends off a ball with the same bounces left, mirrored or more steeply. Neither splits again.
  void SplitBall(bool isCenter);

 private:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
  /// At rest, or gone from the view with nothing to bring it back: its range, which counts from its launcher, would
  /// keep it for ever.
  bool IsAdrift() final;
  void Move() final;
  void Colided(bool withEffect) final;

  void BounceOff(Vec2 away);
  void Copy(const BounceRoot& original);

  Ref<Body> rb;
  int maxBounceCount = 0;
  int bounceCount = 0;
  bool isCopied = false;
  float dmgRatio = 1;
  /// How long it has been at rest.
  float restSeconds = 0;
  /// The colliders whose present contact has been counted.
  std::vector<Ref<Collider>> collisionFlags;
};

}  // namespace velkaro
