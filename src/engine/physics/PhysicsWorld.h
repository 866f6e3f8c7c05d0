#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <vector>

#include "engine/Current.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace velkaro {

/// Moves bodies and finds the contacts between colliders. Box2D's own world reports nothing between two bodies that are
/// moved by hand, which most of ours are, so this uses its tree and its overlap test directly.
class PhysicsWorld : public Current<PhysicsWorld> {
 public:
  /// A collider's shape, placed in the world.
  struct Shape {
    Shape() = default;
    Shape(const ColliderDef& def, const Affine& world) { Place(def, world); }
    explicit Shape(const Collider& collider) : Shape(collider, collider.node.World()) {}

    /// Builds it anew where it stands.
    void Place(const ColliderDef& def, const Affine& world);

    const b2Shape& Get() const;
    bool Overlaps(const Shape& other) const;

    b2PolygonShape box;
    b2CircleShape circle;
    b2AABB bounds{};
    bool isCircle = false;
  };

  void Add(Collider& collider);
  void Add(Body& body);

  void Step();
  std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers) const;

 private:
  struct Entry {
    Ref<Collider> collider;
    uint64_t serial;
    Shape shape;
    /// What the shape was built from: the same transform and settings build the same shape again.
    Affine shapedAt;
    ColliderDef shapedAs;
    bool shaped = false;
    int proxy = b2_nullNode;
    Layer layer = 0;
  };
  struct Event {
    Collider::Contact listener;
    Collider::Contact other;
    bool entering = false;
  };

  static bool Holds(const Collider::Contact& contact);
  static void Notify(Collider& listener, void (Component::*hook)(Collider&), Collider& other);

  void MoveBodies();
  void PlaceColliders();
  static bool Reshape(Entry& entry, const Collider& collider);
  void FindContacts(const Entry& entry);
  void Dispatch();

  std::vector<Ref<Body>> bodies;
  /// In the order in which the colliders became live.
  std::vector<Entry> entries;
  /// One tree a layer, holding only the layers that something listens to.
  std::array<b2DynamicTree, 32> trees;
  /// For each tree, the index in `entries` of each proxy's entry, as of the last placing.
  std::array<std::vector<uint32_t>, 32> owners;
  uint64_t lastSerial = 0;

  std::vector<Collider::Contact> touching;
  std::vector<Event> exits;
  std::vector<Event> touches;
};

}  // namespace velkaro
