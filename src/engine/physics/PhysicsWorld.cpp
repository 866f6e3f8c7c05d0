/*
 * Each step runs the listed bodies, refreshes the colliders' shapes in one tree per layer,
 * compares what each collider touches with what it touched a step ago, and calls the trigger hooks
 * last. `owners` leads from a tree's proxy to an index in `entries`, so `entries` must stay as it
 * is from the placing until the search is done. Hooks may add colliders or switch them off, which
 * is why contacts are queued first and checked again on delivery. `Overlap` stands apart: it uses
 * no tree and builds shapes from the current transforms.
 */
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

void PhysicsWorld::Shape::Place(const ColliderDef& def, const Affine& world) {
  isCircle = def.radius > 0;
  const b2Vec2 center = ToBox2D(world.Point(def.offset));
  const Vec2 scale{world.xAxis.Length(), world.yAxis.Length()};
  if (isCircle) {
    circle.m_p = center;
    // A circle stays a circle under uneven scale and takes the larger one: radius 2 at scale (1,
    // 3) becomes 6.
    circle.m_radius = def.radius * std::max(scale.x, scale.y);
  } else {
    // Box2D cannot work with a box that has no area.
    constexpr float kThinnest = 1e-3f;
    const Vec2 half = def.size * scale / 2;
    // `SetAsBox` takes half extents: size (4, 2) at scale (2, 1) gives (4, 1). A negative size
    // counts by its absolute value.
    box.SetAsBox(std::max(std::abs(half.x), kThinnest), std::max(std::abs(half.y), kThinnest), center,
                 world.xAxis.y == 0 ? 0 : std::atan2(world.xAxis.y, world.xAxis.x));
    // Box2D gives polygons a thin skin, which would make boxes touch slightly before they meet. It
    // goes before the bounds are computed, as they include it.
    box.m_radius = 0;
  }
  // The points are already in world space, hence the identity transform here and in `Overlaps`.
  Get().ComputeAABB(&bounds, kIdentity, 0);
}

const b2Shape& PhysicsWorld::Shape::Get() const {
  if (isCircle) return circle;
  return box;
}

bool PhysicsWorld::Shape::Overlaps(const Shape& other) const {
  // The cheap test of the bounds spares most distant pairs the exact one.
  return b2TestOverlap(bounds, other.bounds) && b2TestOverlap(&Get(), 0, &other.Get(), 0, kIdentity, kIdentity);
}

void PhysicsWorld::Add(Collider& collider) {
  // Serials only rise and entries are appended, so `entries` stays sorted by serial. A collider
  // added again gets a new serial, and entries or contacts with its old one no longer hold.
  collider.serial = ++lastSerial;
  entries.push_back({.collider = collider, .serial = collider.serial});
}

void PhysicsWorld::Add(Body& body) {
  // The flag keeps a body from being listed, and so stepped, twice.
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
  // The assignment inside the condition clears `listed` on a body that is dropped, so that it can
  // be added again later.
  std::erase_if(bodies, [](const Ref<Body>& body) { return !body || !(body->listed = body->IsLive()); });
  for (const Ref<Body>& body : bodies) body->Step();
}

void PhysicsWorld::PlaceColliders() {
  const auto leaveTree = [this](Entry& entry) {
    // The proxy belongs to the tree of `entry.layer`, so this must run before that field changes.
    if (entry.proxy != b2_nullNode) trees[entry.layer].DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
  };

  // The union of what all held colliders listen to. It has to be complete before the next loop
  // decides which entries need a proxy.
  LayerMask heard = 0;
  std::erase_if(entries, [&](Entry& entry) {
    const bool holds = Holds({entry.collider, entry.serial});
    if (holds) heard |= entry.collider->listensTo;
    if (!holds) leaveTree(entry);
    return !holds;
  });

  for (uint32_t index = 0; index < entries.size(); ++index) {
    Entry& entry = entries[index];
    const Collider& collider = *entry.collider;
    const Layer layer = collider.node.GetLayer();
    const bool isHeard = heard & MaskOf(layer);
    if (layer != entry.layer || !isHeard) leaveTree(entry);
    entry.layer = layer;
    // Nobody can find this one and it looks for nobody. Its shape may grow stale, as `Reshape`
    // compares it with the current transform once it matters again.
    if (!isHeard && !collider.listensTo) continue;

    const b2Vec2 before = entry.shape.bounds.GetCenter();
    const bool moved = Reshape(entry, collider);
    if (entry.proxy != b2_nullNode) {
      // Box2D stretches the stored box along the displacement, so that steady motion seldom
      // rebuilds the tree.
      if (moved) trees[layer].MoveProxy(entry.proxy, entry.shape.bounds, entry.shape.bounds.GetCenter() - before);
    } else if (isHeard) {
      entry.proxy = trees[layer].CreateProxy(entry.shape.bounds, nullptr);
    } else {
      // A listener on a layer nobody hears needs its shape for searching, but no proxy.
      continue;
    }
    std::vector<uint32_t>& owner = owners[layer];
    if (owner.size() <= static_cast<size_t>(entry.proxy)) owner.resize(entry.proxy + 1);
    // Written even for what did not move: erasing entries shifts the indices, and the tree reuses
    // the numbers of destroyed proxies.
    owner[entry.proxy] = index;
  }
}

bool PhysicsWorld::Reshape(Entry& entry, const Collider& collider) {
  const Affine& world = collider.node.World();
  const ColliderDef& def = collider;
  if (entry.shaped && entry.shapedAt == world && entry.shapedAs.size == def.size &&
      entry.shapedAs.radius == def.radius && entry.shapedAs.offset == def.offset) {
    return false;
  }
  entry.shape.Place(def, world);
  entry.shapedAt = world;
  entry.shapedAs = def;
  entry.shaped = true;
  return true;
}

void PhysicsWorld::FindContacts(const Entry& entry) {
  Collider& collider = *entry.collider;
  // One that has stopped listening but still has contacts goes on, with nothing touching, so that
  // its exits are queued.
  if (!collider.listensTo && collider.contacts.empty()) return;

  touching.clear();
  // Each turn clears the lowest set bit: the mask 1010 gives layer 1, then layer 3.
  for (LayerMask rest = collider.listensTo; rest; rest &= rest - 1) {
    const int layer = std::countr_zero(rest);
    const std::vector<uint32_t>& owner = owners[layer];
    TreeVisitor visitor{[&](int proxy) {
      // The tree answers by enlarged boxes, so the exact test decides. A collider that listens to
      // its own layer would also find itself.
      const Entry& other = entries[owner[proxy]];
      if (&other != &entry && entry.shape.Overlaps(other.shape)) touching.push_back({other.collider, other.serial});
    }};
    trees[layer].Query(&visitor, entry.shape.bounds);
  }
  if (touching.size() > 1) std::ranges::sort(touching, {}, &Collider::Contact::serial);

  // Both lists are in the order of serial numbers: one walk finds what was left, what stays and what is new.
  const Collider::Contact self{entry.collider, entry.serial};
  // Filled in where they lie: a copied event stalls on its flag's byte.
  const auto queue = [&self](std::vector<Event>& events, const Collider::Contact& other, bool entering) {
    Event& event = events.emplace_back();
    event.listener = self;
    event.other = other;
    event.entering = entering;
  };
  auto was = collider.contacts.begin();
  const auto end = collider.contacts.end();
  // If it touched 2, 5 and 7 and now touches 5 and 9, then 2 and 7 exit, 5 stays and 9 enters.
  for (const Collider::Contact& contact : touching) {
    for (; was != end && was->serial < contact.serial; ++was) queue(exits, *was, false);
    const bool entering = was == end || was->serial != contact.serial;
    if (!entering) ++was;
    queue(touches, contact, entering);
  }
  for (; was != end; ++was) queue(exits, *was, false);
  // The list that was is what the next collider's search starts from, emptied.
  collider.contacts.swap(touching);
}

void PhysicsWorld::Dispatch() {
  // A hook may switch off either side of a contact that is still queued, which drops that contact.
  for (const Event& exit : exits) {
    // The other side need only exist, not be live: switching a collider off still produces an
    // exit, while a destroyed one has nothing left to pass on.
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
  // Going by index and reading the size each turn keeps the loop valid when a hook adds a
  // component to the node.
  for (size_t i = 0; i < node.components.size(); ++i) {
    Component& component = *node.components[i];
    // The collider itself hears nothing of its contacts.
    if (&component != &listener && component.IsLive()) Attempt(node.name, [&] { (component.*hook)(other); });
  }
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Shape& shape, LayerMask layers) const {
  // The trees know only where things were at the last step, and queries are rare: a plain walk is both right and fast.
  std::vector<Ref<Collider>> found;
  for (const Entry& entry : entries) {
    // This goes by the collider's present layer, and includes colliders added since the last step.
    if (!Holds({entry.collider, entry.serial}) || !(layers & MaskOf(entry.collider->node.GetLayer()))) continue;
    if (shape.Overlaps(Shape(*entry.collider))) found.push_back(entry.collider);
  }
  return found;
}

}  // namespace velkaro
