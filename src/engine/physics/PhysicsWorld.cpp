#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <bit>

namespace velkaro {
namespace {

const b2Transform kIdentity{{0, 0}, b2Rot(0)};

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }

template <class Visit>
struct TreeVisitor {
  Visit visit;
  bool QueryCallback(int proxy) {
    visit(proxy);
    return true;
  }
};

}  // namespace

PhysicsWorld::Shape::Shape(const ColliderDef& def, const Affine& world) : isCircle(def.radius > 0) {
  const b2Vec2 center = ToBox2D(world.Point(def.offset));
  const Vec2 scale{world.xAxis.Length(), world.yAxis.Length()};
  if (isCircle) {
    circle.m_p = center;
    circle.m_radius = def.radius * std::max(scale.x, scale.y);
  } else {
    // Box2D cannot work with a box that has no area.
    constexpr float kThinnest = 1e-3f;
    const Vec2 half = def.size * scale / 2;
    box.SetAsBox(std::max(std::abs(half.x), kThinnest), std::max(std::abs(half.y), kThinnest), center,
                 world.xAxis.y == 0 ? 0 : std::atan2(world.xAxis.y, world.xAxis.x));
    box.m_radius = 0;
  }
  Get().ComputeAABB(&bounds, kIdentity, 0);
}

const b2Shape& PhysicsWorld::Shape::Get() const {
  if (isCircle) return circle;
  return box;
}

bool PhysicsWorld::Shape::Overlaps(const Shape& other) const {
  return b2TestOverlap(bounds, other.bounds) && b2TestOverlap(&Get(), 0, &other.Get(), 0, kIdentity, kIdentity);
}

void PhysicsWorld::Add(Collider& collider) {
  collider.serial = ++lastSerial;
  entries.push_back({.collider = collider, .serial = collider.serial});
}

void PhysicsWorld::Add(Body& body) {
  if (!std::exchange(body.listed, true)) bodies.emplace_back(body);
}

bool PhysicsWorld::Holds(const Collider::Contact& contact) {
  const Collider* collider = contact.other.Get();
  return collider && collider->serial == contact.serial;
}

void PhysicsWorld::Step() {
  MoveBodies();
  PlaceColliders();
  for (const Entry& entry : entries) FindContacts(entry);
  Dispatch();
}

void PhysicsWorld::MoveBodies() {
  std::erase_if(bodies, [](const Ref<Body>& body) { return !body || !(body->listed = body->IsLive()); });
  for (const Ref<Body>& body : bodies) body->Step();
}

void PhysicsWorld::PlaceColliders() {
  const auto leaveTree = [this](Entry& entry) {
    if (entry.proxy != b2_nullNode) trees[entry.layer].DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
  };

  LayerMask heard = 0;
  std::erase_if(entries, [&](Entry& entry) {
    const bool holds = Holds({entry.collider, entry.serial});
    if (holds) heard |= entry.collider->listensTo;
    if (!holds) leaveTree(entry);
    return !holds;
  });

  for (Entry& entry : entries) {
    const Collider& collider = *entry.collider;
    const Layer layer = collider.node.GetLayer();
    const bool isHeard = heard & MaskOf(layer);
    if (layer != entry.layer || !isHeard) leaveTree(entry);
    entry.layer = layer;
    if (!isHeard && !collider.listensTo) continue;

    const b2Vec2 before = entry.shape.bounds.GetCenter();
    entry.shape = Shape(collider);
    if (entry.proxy != b2_nullNode) {
      trees[layer].MoveProxy(entry.proxy, entry.shape.bounds, entry.shape.bounds.GetCenter() - before);
    } else if (isHeard) {
      entry.proxy = trees[layer].CreateProxy(entry.shape.bounds, std::bit_cast<void*>(uintptr_t{entry.serial}));
    }
  }
}

void PhysicsWorld::FindContacts(const Entry& entry) {
  Collider& collider = *entry.collider;
  if (!collider.listensTo && collider.contacts.empty()) return;

  touching.clear();
  for (LayerMask rest = collider.listensTo; rest; rest &= rest - 1) {
    const b2DynamicTree& tree = trees[std::countr_zero(rest)];
    TreeVisitor visitor{[&](int proxy) {
      const auto serial = std::bit_cast<uintptr_t>(tree.GetUserData(proxy));
      const Entry& other = *std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
      if (&other != &entry && entry.shape.Overlaps(other.shape)) touching.push_back({other.collider, other.serial});
    }};
    tree.Query(&visitor, entry.shape.bounds);
  }
  std::ranges::sort(touching, {}, &Collider::Contact::serial);

  const auto has = [](const std::vector<Collider::Contact>& contacts, const Collider::Contact& contact) {
    return std::ranges::binary_search(contacts, contact.serial, {}, &Collider::Contact::serial);
  };
  const Collider::Contact self{entry.collider, entry.serial};
  for (const Collider::Contact& contact : collider.contacts) {
    if (!has(touching, contact)) exits.push_back({self, contact, false});
  }
  for (const Collider::Contact& contact : touching)
    touches.push_back({self, contact, !has(collider.contacts, contact)});
  collider.contacts = touching;
}

void PhysicsWorld::Dispatch() {
  // A hook may switch off either side of a contact that is still queued, which drops that contact.
  for (const Event& exit : exits) {
    if (Holds(exit.listener) && exit.other.other) {
      Notify(*exit.listener.other, &Component::OnTriggerExit, *exit.other.other);
    }
  }
  for (const Event& touch : touches) {
    if (!Holds(touch.listener)) continue;
    if (Holds(touch.other)) {
      Notify(*touch.listener.other, touch.entering ? &Component::OnTriggerEnter : &Component::OnTriggerStay,
             *touch.other.other);
    } else if (touch.entering) {
      // It was never announced, so it must not be seen off either.
      std::erase_if(touch.listener.other->contacts,
                    [&](const auto& each) { return each.serial == touch.other.serial; });
    }
  }
  exits.clear();
  touches.clear();
}

void PhysicsWorld::Notify(Collider& listener, void (Component::*hook)(Collider&), Collider& other) {
  const Node& node = listener.node;
  for (size_t i = 0; i < node.components.size(); ++i) {
    Component& component = *node.components[i];
    if (component.IsLive()) Attempt(node.name, [&] { (component.*hook)(other); });
  }
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Shape& shape, LayerMask layers) const {
  // The trees know only where things were at the last step, and queries are rare: a plain walk is both right and fast.
  std::vector<Ref<Collider>> found;
  for (const Entry& entry : entries) {
    if (!Holds({entry.collider, entry.serial}) || !(layers & MaskOf(entry.collider->node.GetLayer()))) continue;
    if (shape.Overlaps(Shape(*entry.collider))) found.push_back(entry.collider);
  }
  return found;
}

}  // namespace velkaro
