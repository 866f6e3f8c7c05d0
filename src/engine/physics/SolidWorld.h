#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

class b2Body;

namespace velkaro {

/// Lets the `SolidBody`s below its node fall and push one another, in each fixed step. It works in its node's own
/// space, in reference pixels, and is a world apart from every other and from the triggers.
class SolidWorld final : public Component {
 public:
  explicit SolidWorld(Vec2 gravity);
  ~SolidWorld() override;

 private:
  friend class SolidBody;
  struct Simulation;

  void FixedUpdate() override;

  std::unique_ptr<Simulation> simulation;
};

/// A box, or a circle when it has a radius, around the node and whatever its scale.
struct SolidDef {
  Vec2 size{1, 1};
  float radius = 0;
  Vec2 offset;
  float friction = 0.3f;
  float bounce = 0;
  /// How quickly it stops turning, a second.
  float angularDrag = 0;
  bool isStatic = false;
};

/// A body of the `SolidWorld` above it, whose space its node's parent must share. It is simulated while it is live,
/// starting at rest and as its definition says. Moving its node moves it. Contacts are told after the step, so
/// listeners may change any body.
class SolidBody final : public Component {
 public:
  static constexpr int kEveryLane = -1;

  explicit SolidBody(const SolidDef& def) : def(def) {}

  Signal<SolidBody&> onContactBegin;
  Signal<SolidBody&> onContactEnd;

  /// Bodies in different lanes pass one another, which gives a flat world depth. Set it before the body is live.
  int lane = kEveryLane;

  /// These two do nothing while it is not live.
  void SetStatic(bool isStatic);
  void SetVelocity(Vec2 velocity, float degreesPerSecond = 0);

 private:
  friend class SolidWorld;

  void OnEnable() override;
  void OnDisable() override;
  void FollowNode();
  void MoveNode();

  SolidDef def;
  Ref<SolidWorld> world;
  b2Body* body = nullptr;
  /// The pose on which the node and the body last agreed.
  Vec2 place;
  float angle = 0;
};

}  // namespace velkaro
