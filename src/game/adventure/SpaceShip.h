#pragma once

#include "engine/anim/Animator.h"
#include "engine/input/MoveStick.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"

namespace velkaro {

/// The player's ship on the adventure map. It follows the move input, or flies by itself to a target, with a dashed
/// line running ahead of it.
class SpaceShip final : public Component {
 public:
  /// The ship keeps within this square around the middle of the map.
  static constexpr float kAreaHalfSize = 49.25f;
  /// Closer than this, a flight or a line has arrived.
  static constexpr float kArriveDistance = 0.75f;

  /// The screen's steering, which the ship reads each frame.
  Ref<MoveStick> inputAction;
  Ref<Animator> animator;

  void StartAutoMovement(Node& target);
  void StopAutoMovement();
  /// Points the line without flying; null hides it.
  void DrawMoveLine(Node* target);
  bool IsAutoMoving() const { return isAutoMoving; }
  void DragDisable();
  void DragEnable();
  bool IsDragEnabled() const { return dragEnabled; }
  void SetAnim(std::string_view animName);
  /// World units a second, at the ship's level.
  static float Speed();
  bool IsLineShown() const { return lineRenderer && lineRenderer->node.IsActiveSelf(); }
  Node* GetMoveLineTarget() const { return moveLineTarget.Get(); }

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  Vec2 ReadInput() const;
  void HandleManualMovement(Vec2 readInput);
  void HandleAutoMovement();
  void UpdateMoveLine();
  void Face(Vec2 direction);
  void MoveBy(Vec2 step);
  void ShowLine(bool show);

  bool dragEnabled = true;
  bool isAutoMoving = false;
  Vec2 autoMoveTarget;
  Ref<Node> moveLineTarget;
  Ref<Node> moveLineObject;
  Ref<LineRenderer> lineRenderer;
};

}  // namespace velkaro
