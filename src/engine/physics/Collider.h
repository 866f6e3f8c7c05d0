#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace velkaro {

/// A set of layers, one bit each.
using LayerMask = uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

/// A box, or a circle when it has a radius; in the node's own space.
struct ColliderDef {
  Vec2 size{1, 1};
  float radius = 0;
  Vec2 offset;
  /// The layers whose colliders this one is told about. One that only gets hit needs none, and then costs little.
  LayerMask listensTo = 0;
};

/// A trigger area on its node's layer. It follows the node however that moves, and pushes nothing.
///
/// After each fixed step the components of its node get `OnTriggerExit`, then `OnTriggerEnter` and `OnTriggerStay`,
/// for the colliders that it listens to. A collider that is switched off leaves its contacts (those who listened to it
/// get the exit; it gets none itself), and enters afresh when switched on again.
class Collider final : public Component, public ColliderDef {
 public:
  explicit Collider(const ColliderDef& def = {}) : ColliderDef(def) {}

  /// In the world, as the node stands now.
  Rect Bounds() const;
  /// `point` itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const;

 private:
  friend class PhysicsWorld;

  struct Contact {
    Ref<Collider> other;
    /// Tells one spell of the other collider's being live from the next.
    uint64_t serial;
  };

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Contact> contacts;
  uint64_t serial = 0;
};

/// Queries see live colliders where they are at the moment of the call, in the order in which they became live.
namespace physics {

std::vector<Ref<Collider>> OverlapBox(const Rect& box, LayerMask layers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);
/// The first collider under the point, or null.
Collider* Pick(Vec2 point, LayerMask layers);

}  // namespace physics
}  // namespace velkaro
