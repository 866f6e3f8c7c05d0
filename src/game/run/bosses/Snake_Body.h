#pragma once

#include "engine/scene/Signal.h"
#include "game/run/enemies/Enemy.h"

namespace velkaro {

class Label;
class Snake;

/// One segment of the planet snake. It glides to wherever the head sends it.
class Snake_Body final : public Enemy {
 public:
  explicit Snake_Body(Label& hpText);

  /// Takes on the snake's looks, and begins invincible.
  void InitializeBody(Snake& snake, int index, Vec2 position);
  void SetTargetPosition(Vec2 position);
  /// At once, without a glide.
  void PlaceAt(Vec2 position);
  bool IsMoving() const { return isMoving; }
  /// For the last of the chain.
  void ShowTail() { tail->SetActive(true); }

  /// 0 is next to the head.
  int GetBodyIndex() const { return bodyIndex; }
  void SetBodyIndex(int index) { bodyIndex = index; }

  void Die() override;

  Signal<Snake_Body&> OnBodyDestroyed;

 private:
  void CheckUpdate() override;
  void LateUpdate() override;
  void Hit() override;
  void Dress(const std::string& art);
  void MoveToTarget();
  void UpdateHpDisplay();

  Ref<Label> hpText;
  Ref<Node> tail;
  Ref<Snake> parentSnake;
  int bodyIndex = 0;
  Vec2 targetPosition;
  Vec2 velocity;
  bool isMoving = false;
};

}  // namespace velkaro
