/*
 * Advances a body by one fixed step, velocity first and then the node by the new velocity.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

namespace velkaro {

void Body::Halt() {
  velocity = force = {};
  angularVelocity = torque = 0;
}

void Body::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Body::Step() {
  constexpr float kStep = Time::kFixedStep;
  if (!kinematic) {
    // Dividing by the drag term slows the body without ever reversing it, however large the drag.
    velocity = (velocity + (kGravity * gravityScale + force / mass) * kStep) / (1 + drag * kStep);
    angularVelocity = (angularVelocity + ToDegrees(torque / mass) * kStep) / (1 + angularDrag * kStep);
  }
  // Cleared for kinematic bodies too, so nothing piles up.
  force = {};
  torque = 0;
  if (velocity != Vec2{}) node.Translate(velocity * kStep);
  node.Rotate(angularVelocity * kStep);
}

}  // namespace velkaro
