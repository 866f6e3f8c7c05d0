/*
 * Answers geometric questions about colliders by building Box2D shapes on demand and handing area
 * queries to the PhysicsWorld, which also learns of each collider as it is enabled.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>

#include "engine/physics/PhysicsWorld.h"

namespace velkaro {
namespace {

using Shape = PhysicsWorld::Shape;

// A tiny circle stands for the point, so it can go wherever a shape is expected.
Shape PointShape(Vec2 point) { return {{.radius = 1e-4f, .offset = point}, {}}; }

}  // namespace

Rect Collider::Bounds() const {
  const b2AABB bounds = Shape(*this).bounds;
  return {{bounds.lowerBound.x, bounds.lowerBound.y}, {bounds.upperBound.x, bounds.upperBound.y}};
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  const Shape shape(*this);
  const Shape probe = PointShape(point);
  b2DistanceInput input;
  input.proxyA.Set(&shape.Get(), 0);
  input.proxyB.Set(&probe.Get(), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Measures from the rim of a circle; without this its centre would be taken as the nearest
  // point.
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // No distance means that the probe touches or lies inside the shape, so the point is its own
  // answer.
  return output.distance > b2_epsilon ? Vec2{output.pointA.x, output.pointA.y} : point;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  serial = 0;
  // The contacts go without any exit call to this collider's own node.
  contacts.clear();
}

namespace physics {

std::vector<Ref<Collider>> OverlapBox(const Rect& box, LayerMask layers) {
  return PhysicsWorld::Get().Overlap({{.size = box.Size(), .offset = box.Center()}, {}}, layers);
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  return PhysicsWorld::Get().Overlap({{.size = {}, .radius = radius, .offset = center}, {}}, layers);
}

Collider* Pick(Vec2 point, LayerMask layers) {
  const auto found = PhysicsWorld::Get().Overlap(PointShape(point), layers);
  // The front is the collider that has been live the longest.
  return found.empty() ? nullptr : found.front().Get();
}

}  // namespace physics
}  // namespace velkaro
