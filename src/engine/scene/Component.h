#pragma once

#include <cstdint>

#include "engine/scene/Action.h"
#include "engine/task/Wait.h"

namespace velkaro {

class Collider;
class Node;

/// Behaviour or data attached to a node, which owns it. Made by `Node::Add`.
///
/// Hooks, in the order in which a component meets them; a failure in one is logged and harms no other:
///   Awake      once, when its template has been built (or at once, outside a template), active or not
///   OnEnable   whenever it becomes live: enabled, on a node that is active with all its parents
///   Start      once, before its first tick, and after the code that instantiated it has run on
///   FixedUpdate, the trigger hooks, Update, Animate, LateUpdate, FinalUpdate: each frame, while live
///   OnDisable  whenever it stops being live, destruction included
///   OnDestroy  at the end of the frame in which it was destroyed; `Ref`s to it still hold
class Component : public Object {
 public:
  Component();

  Node& node;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  bool IsLive() const { return live; }

  /// Removes this component from its node at the end of the frame. `node.Destroy()` removes the whole object.
  void Remove();

  /// Calls `action` once after `seconds`, unless the component is destroyed first. Cancel the task to call it off.
  Task<> After(float seconds, Action action, TimeBase base = TimeBase::Game);
  /// Calls `action` every `seconds` (at most once a frame) until the component is destroyed, active or not.
  Task<> Every(float seconds, Action action, TimeBase base = TimeBase::Game);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Contacts of this node's own collider with the layers that it listens to.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class PhysicsWorld;
  friend class SceneGraph;

  enum Tick : uint8_t { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kFinalUpdate, kTickCount };

  // A tick hook that is not overridden unsubscribes itself. They are private so that no override can call them.
  virtual void FixedUpdate() { Unsubscribe(kFixedUpdate); }
  virtual void Update() { Unsubscribe(kUpdate); }
  /// After tasks and tweens: for clips and particles.
  virtual void Animate() { Unsubscribe(kAnimate); }
  virtual void LateUpdate() { Unsubscribe(kLateUpdate); }
  /// After everything has moved: for the camera, and for what tracks things on screen.
  virtual void FinalUpdate() { Unsubscribe(kFinalUpdate); }

  void Unsubscribe(Tick tick) { wantedTicks &= ~(1 << tick); }
  /// Runs `OnEnable` or `OnDisable` if the component's liveness has changed.
  void Refresh();

  uint8_t wantedTicks = 0xff;
  uint8_t listedTicks = 0;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool dying = false;
};

}  // namespace velkaro
