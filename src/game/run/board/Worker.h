#pragma once

#include "base/Enum.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace velkaro {

VELKARO_ENUM(E_WorkerState, Moving = 0, Farming, Returning);
VELKARO_ENUM(E_WorkerDirection, Left = 0, Right);

/// One of the crew: walks to its wall, digs out a star, carries it to the machine for experience, and starts over.
/// Its node faces left and has the clips "Move", "Farming", "Dance" and "Die", and a child "Star".
class Worker final : public Component {
 public:
  E_WorkerDirection GetDirection() const { return direction; }
  void SetDirection(E_WorkerDirection side) { direction = side; }

  /// Halts the walk. Digging runs on to its end.
  void Pause(bool stopAnim);
  void Resume();
  void SwitchToFeverMode();
  /// Applies a new walking speed at once.
  void UpdateMoveSpeed();
  /// For good: nothing gets it up again.
  void Die();

 private:
  void Awake() override;
  void Start() override { cycle = Work(); }

  Task<> Work();
  Task<> MoveToWall();
  Task<> Farming();
  Task<> MoveToCenter();
  Task<> Walk(E_WorkerState phase, float x);
  void HeadFor(float x);
  void HandInStar();
  void ShowStar(bool show);
  float GetTargetX() const;

  Ref<Node> earnObj;
  Ref<Animator> animator;
  /// The clip that a pause interrupted.
  std::string animName;
  E_WorkerState state = E_WorkerState::Moving;
  E_WorkerDirection direction = E_WorkerDirection::Left;
  Task<> cycle;
  Tween tw;
  bool isPause = false;
  bool isDead = false;
};

}  // namespace velkaro
