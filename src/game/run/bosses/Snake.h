#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/run/bosses/SnakePath.h"

namespace velkaro {

class Snake_Body;

struct SnakeDef {
  /// What the names of its pictures begin with, such as "Boss_Snake/A_".
  std::string art;
  /// Of what flies from a segment.
  Color color;
  float bodySpacing = 2.5f;
  float horizontalSpeed = 2;
  float verticalStepHeight = 2;
};

/// The head of the planet snake, which winds up towards the board from the goal of an adventure planet run and breaks
/// the rows in its way. Only its segments can hurt or be hurt, and not before it has rushed up to the board. Each one
/// lost pulls the head back, and the last one clears the run.
class Snake final : public Component {
 public:
  /// Once it has come, the board sinks no nearer to the head than this.
  static constexpr float kHoldDistance = 12;

  explicit Snake(SnakeDef def) : def(std::move(def)) {}

  const SnakeDef& GetDef() const { return def; }
  int GetRemainingBodyCount() const { return static_cast<int>(bodyList.size()); }
  /// From the head back.
  std::vector<Ref<Snake_Body>> GetBodyList() const { return bodyList; }

  void BeginSnakeMovement() { hasStartedMoving = isMoving = true; }
  void PauseMovement() { isMoving = false; }
  void ResumeMovement() { isMoving = true; }
  void SetBodySpacing(float spacing);
  /// The step height counts only before the first frame, when the path is laid.
  void SetMovementParameters(float hSpeed, float stepHeight);

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void CreateChain();
  Vec2 PlaceOfBody(int index) const;
  float DistanceToBoard() const;

  void CheckBoardY() const;
  void CheckBossWarning();
  Task<> Rush();
  void UpdateSnakeMovement();
  void UpdateHeadRotationForPath();
  void UpdateBodyPositions();

  void OnBodyDestroyed(Snake_Body& destroyedBody);
  void DestroySnake();

  SnakeDef def;
  std::vector<Ref<Snake_Body>> bodyList;
  SnakePath predefinedPath;
  /// The point that the head is making for.
  int currentPathIndex = 0;
  Vec2 initialHeadPosition;
  bool isMoving = false;
  bool hasStartedMoving = false;
  bool isWarningShown = false;
  bool isDie = false;
};

}  // namespace velkaro
