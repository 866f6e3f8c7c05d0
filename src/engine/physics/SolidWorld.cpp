/*
 * Runs a Box2D simulation for the bodies below a node. Each fixed step first carries nodes that
 * were moved from outside over to their bodies, then steps the world, writes the awake bodies back
 * to their nodes and finally tells the contacts. Box2D is locked while it steps, so its callbacks
 * only note contacts. `place` and `angle` hold the pose both sides last agreed on, which is how an
 * outside move is told from the simulation's own.
 */
#include "engine/physics/SolidWorld.h"

#include <box2d/box2d.h>

#include <bit>

#include "engine/Time.h"

namespace velkaro {
namespace {

/// Box2D is tuned for things about a metre across.
constexpr float kPixelsPerMetre = 64;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

b2Vec2 ToMetres(Vec2 pixels) { return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre}; }
// `MoveNode` subtracts the same origin again, so the two must stay each other's inverse.
Vec2 PlaceOf(const Node& node) { return node.Origin() + node.LocalPosition(); }
// Relies on `OnEnable` having stored the `SolidBody` in the user data of the body it creates.
SolidBody& OwnerOf(b2Body* body) { return *std::bit_cast<SolidBody*>(body->GetUserData().pointer); }

}  // namespace

struct SolidWorld::Simulation : b2ContactListener, b2ContactFilter {
  struct Contact {
    // A listener may destroy a body that a later contact names, so these are references that
    // `Tell` can check.
    Ref<SolidBody> a, b;
    bool begins;
  };

  explicit Simulation(Vec2 gravity) : world(ToMetres(gravity)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  // Lanes 1 and 2 pass each other, while either meets `kEveryLane`. Box2D asks when a pair first
  // comes near, not in each step, so a later change of lane leaves existing pairs as they were.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const int laneA = OwnerOf(a->GetBody()).lane;
    const int laneB = OwnerOf(b->GetBody()).lane;
    return laneA == laneB || laneA == SolidBody::kEveryLane || laneB == SolidBody::kEveryLane;
  }
  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  // Box2D also calls this when a touching body is destroyed. Outside a step, the note then waits
  // for the next `FixedUpdate`.
  void EndContact(b2Contact* contact) override { Note(*contact, false); }

  void Note(b2Contact& contact, bool begins) {
    contacts.push_back({OwnerOf(contact.GetFixtureA()->GetBody()), OwnerOf(contact.GetFixtureB()->GetBody()), begins});
  }

  static void Tell(const Ref<SolidBody>& listener, const Ref<SolidBody>& other, bool begins) {
    if (!listener || !other || !listener->IsLive()) return;
    Attempt(listener->node.name, [&] { (begins ? listener->onContactBegin : listener->onContactEnd).Emit(*other); });
  }

  b2World world;
  std::vector<Contact> contacts;
};

SolidWorld::SolidWorld(Vec2 gravity) : simulation(std::make_unique<Simulation>(gravity)) {}
SolidWorld::~SolidWorld() = default;

void SolidWorld::FixedUpdate() {
  b2World& world = simulation->world;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) OwnerOf(body).FollowNode();
  world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    // Sleeping bodies have not moved, so their nodes need no write.
    if (body->IsAwake()) OwnerOf(body).MoveNode();
  }

  // The list is taken out first: a listener that disables a touching body adds a note, which would
  // otherwise grow the list being walked.
  for (const auto& [a, b, begins] : std::exchange(simulation->contacts, {})) {
    Simulation::Tell(a, b, begins);
    Simulation::Tell(b, a, begins);
  }
}

void SolidBody::SetStatic(bool isStatic) {
  if (body) body->SetType(isStatic ? b2_staticBody : b2_dynamicBody);
}

void SolidBody::SetVelocity(Vec2 velocity, float degreesPerSecond) {
  if (!body) return;
  body->SetLinearVelocity(ToMetres(velocity));
  body->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void SolidBody::OnEnable() {
  world = node.FindInParents<SolidWorld>();
  // Noting the starting pose keeps the first `FollowNode` from seeing a move.
  place = PlaceOf(node);
  angle = node.LocalRotation();

  b2BodyDef bodyDef;
  bodyDef.type = def.isStatic ? b2_staticBody : b2_dynamicBody;
  bodyDef.position = ToMetres(place);
  bodyDef.angle = ToRadians(angle);
  bodyDef.angularDamping = def.angularDrag;
  bodyDef.userData.pointer = std::bit_cast<uintptr_t>(this);
  body = world->simulation->world.CreateBody(&bodyDef);

  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (def.radius > 0) {
    circle.m_radius = def.radius / kPixelsPerMetre;
    circle.m_p = ToMetres(def.offset);
    fixture.shape = &circle;
  } else {
    // A size of (128, 64) pixels has half extents of (64, 32), which is (1, 0.5) metres.
    const b2Vec2 half = ToMetres(def.size / 2);
    box.SetAsBox(half.x, half.y, ToMetres(def.offset), 0);
    fixture.shape = &box;
  }
  // Mass thus follows area: a box of 64 by 64 pixels weighs 1.
  fixture.density = 1;
  fixture.friction = def.friction;
  fixture.restitution = def.bounce;
  // Box2D copies the shape, so the local ones may go out of scope.
  body->CreateFixture(&fixture);
}

void SolidBody::OnDisable() {
  // If the world has gone, its simulation took the body along and only the pointer is left to
  // clear.
  if (body && world) world->simulation->world.DestroyBody(body);
  body = nullptr;
}

void SolidBody::FollowNode() {
  if (PlaceOf(node) == place && node.LocalRotation() == angle) return;
  place = PlaceOf(node);
  angle = node.LocalRotation();
  body->SetTransform(ToMetres(place), ToRadians(angle));
  // `SetTransform` alone does not wake a body.
  body->SetAwake(true);
  // What slept on a wall that has moved would otherwise hang in the air.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void SolidBody::MoveNode() {
  const b2Vec2 metres = body->GetPosition();
  node.SetLocalPosition(Vec2{metres.x, metres.y} * kPixelsPerMetre - node.Origin());
  node.SetLocalRotation(ToDegrees(body->GetAngle()));
  // Read back from the node instead of reusing what was written, as rounding could make the exact
  // comparison in `FollowNode` see a move.
  place = PlaceOf(node);
  angle = node.LocalRotation();
}

}  // namespace velkaro
