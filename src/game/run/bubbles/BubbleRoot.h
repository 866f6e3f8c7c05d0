#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"

namespace velkaro {

/// A pooled bubble that drifts upwards and pops when tapped. Its clip "Pop" ends by calling `PopEnd`.
class BubbleRoot : public Component {
 public:
  bool IsPop() const { return isPop; }
  void PopEnd();
  /// Its picture flies from a point of the world to where the bubble is, as if thrown from there.
  void ComeFrom(Vec2 point);

  float upwardForce = 4;
  float randomForceRange = 0.5f;
  float directionChangeIntervalMin = 1.5f;
  float directionChangeIntervalMax = 3;
  float maxHorizontalSpeed = 1.5f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Pop();

  /// In fast play there is no time to tap, so the bubble does not wait for it.
  bool isAutoPopWhenGameSpeedUp = false;

 private:
  void FixedUpdate() override;
  void OnClick(Vec2 point);
  Task<> Sway();

  Ref<Body> rb;
  Ref<Node> look;
  Task<> sway;
  Task<> autoPop;
  bool isPop = false;
};

struct BubbleDef {
  /// Of the collider; a finger wants it larger than the picture.
  float radius = 1;
  float riseSpeed = 1;
  float drag = 1;
  /// Of the pop.
  Color color;
  LayerMask listensTo = 0;
};

/// Gives a bubble's template its body, its collider and its clips. Returns the node that its pictures go under.
Node& BuildBubble(BubbleRoot& bubble, const BubbleDef& def);

}  // namespace velkaro
