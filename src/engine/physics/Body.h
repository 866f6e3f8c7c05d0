#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

struct BodyDef {
  float gravityScale = 1;
  float mass = 1;
  /// The share of its speed that it loses in a second, roughly.
  float drag = 0;
  float angularDrag = 0;
  /// Keeps its velocity, whatever the forces and gravity.
  bool kinematic = false;
};

/// Moves its node in each fixed step under gravity and forces. It collides with nothing.
/// Deactivation brings it to rest, so a pooled object starts its next life still.
class Body final : public Component, public BodyDef {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  explicit Body(const BodyDef& def = {}) : BodyDef(def) {}

  Vec2 velocity;
  /// Degrees a second.
  float angularVelocity = 0;

  /// A force or a torque acts during the next step only; an impulse changes the velocity at once.
  void AddForce(Vec2 amount) { force += amount; }
  void AddTorque(float amount) { torque += amount; }
  void AddImpulse(Vec2 amount) { velocity += amount / mass; }
  void AddAngularImpulse(float amount) { angularVelocity += ToDegrees(amount / mass); }
  void Halt();

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override { Halt(); }
  void Step();

  Vec2 force;
  float torque = 0;
  bool listed = false;
};

}  // namespace velkaro
