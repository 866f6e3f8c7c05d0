/*
 * Moves the ship each frame, by the stick or towards a stored target, and draws the dashed line to
 * a target node. Steering has priority and cancels a flight. The line has its own target, so it
 * can also point somewhere while the ship is steered by hand. Movement is clamped to the map's
 * square.
 */
#include "game/adventure/SpaceShip.h"

#include "engine/assets/Art.h"
#include "game/model/rules/Balancing.h"

namespace velkaro {
namespace {

constexpr float kLineWidth = 0.22f;
/// Tiles a second, towards the target.
constexpr float kDashSpeed = 0.5f;
constexpr float kTurnThreshold = 0.1f;

}  // namespace

float SpaceShip::Speed() { return Balancing::GetAdventureSpaceShipMvs(); }

void SpaceShip::Start() {
  // Placed beside the ship when it has a parent, so the line does not turn with the ship.
  // OnDestroy must then remove it separately.
  Node& holder = node.Parent() ? node.Parent()->AddChild("SpaceShip_MoveLine") : node.AddChild("SpaceShip_MoveLine");
  auto& line = holder.Add<LineRenderer>();
  line.points = {node.Position(), node.Position()};
  line.width = kLineWidth;
  line.sprite = Art("Adventure/Move_Line");
  line.tiled = true;
  line.order = -1;
  moveLineObject = holder;
  lineRenderer = line;
  holder.SetActive(false);
}

void SpaceShip::OnDestroy() {
  if (moveLineObject) moveLineObject->Destroy();
}

Vec2 SpaceShip::ReadInput() const {
  if (!dragEnabled || !inputAction) return {};
  return inputAction->Value();
}

void SpaceShip::Update() {
  // Nothing moves or changes animation while the time scale is zero.
  if (Time::Scale() == 0) return;
  const Vec2 input = ReadInput();
  // The squared limit of 1e-10 matches an input length of 0.00001.
  const bool steering = input.LengthSquared() >= 1e-10f;
  // Stopping first lets the same frame fall through to the manual branch.
  if (steering && isAutoMoving) StopAutoMovement();
  if (isAutoMoving) {
    HandleAutoMovement();
  } else if (steering) {
    HandleManualMovement(input);
  } else {
    SetAnim("Idle");
  }
  // Runs after the move, so that the line starts at the ship's new position.
  UpdateMoveLine();
}

void SpaceShip::HandleManualMovement(Vec2 readInput) {
  SetAnim("Move");
  // The input's length scales the speed: a stick value of 0.5 flies at half speed.
  MoveBy(readInput * Speed() * Time::Delta());
  if (readInput.Length() > kTurnThreshold) Face(readInput);
}

void SpaceShip::HandleAutoMovement() {
  SetAnim("Move");
  const Vec2 leg = autoMoveTarget - node.Position();
  if (leg.Length() < kArriveDistance) return StopAutoMovement();
  const Vec2 direction = leg.Length() > 1e-5f ? leg.Normalized() : Vec2{};
  MoveBy(direction * Speed() * Time::Delta());
  if (direction.Length() > kTurnThreshold) Face(direction);
}

void SpaceShip::MoveBy(Vec2 step) {
  const Vec2 next = node.Position() + step;
  // Each axis is held on its own, so that the ship slides along the edge.
  node.SetPosition(
      {std::clamp(next.x, -kAreaHalfSize, kAreaHalfSize), std::clamp(next.y, -kAreaHalfSize, kAreaHalfSize)});
}

// Taking off 90 degrees means that the ship's picture points up when unrotated.
void SpaceShip::Face(Vec2 direction) { node.SetRotation(direction.Angle() - 90); }

void SpaceShip::StartAutoMovement(Node& target) {
  isAutoMoving = true;
  // The flight keeps the position read here, while the line reads its target's position again each
  // frame.
  autoMoveTarget = target.Position();
  DrawMoveLine(&target);
}

void SpaceShip::StopAutoMovement() {
  ShowLine(false);
  // Without this, UpdateMoveLine would show the line again in the same frame.
  moveLineTarget = {};
  isAutoMoving = false;
}

void SpaceShip::DrawMoveLine(Node* target) {
  moveLineTarget = target ? Ref<Node>(*target) : Ref<Node>{};
  if (!target) return ShowLine(false);
  ShowLine(true);
  if (lineRenderer) lineRenderer->points = {node.Position(), target->Position()};
}

void SpaceShip::UpdateMoveLine() {
  if (!moveLineTarget) return ShowLine(false);
  const Vec2 target = moveLineTarget->Position();
  if (Distance(node.Position(), target) < kArriveDistance) {
    ShowLine(false);
    moveLineTarget = {};
    return;
  }
  ShowLine(true);
  if (!lineRenderer) return;
  lineRenderer->points = {node.Position(), target};
  lineRenderer->scroll = static_cast<float>(-kDashSpeed * Time::Now());
}

void SpaceShip::ShowLine(bool show) {
  if (moveLineObject && moveLineObject->IsActiveSelf() != show) moveLineObject->SetActive(show);
}

void SpaceShip::DragDisable() {
  // ReadInput now returns zero, so steering cannot interrupt a flight, but automatic flights still
  // run.
  dragEnabled = false;
  if (inputAction) inputAction->SetSteerable(false);
}

void SpaceShip::DragEnable() {
  dragEnabled = true;
  if (inputAction) inputAction->SetSteerable(true);
}

void SpaceShip::SetAnim(std::string_view animName) {
  // Called every frame, so a clip already playing is left alone rather than restarted.
  if (animator && animator->CurrentClip() != animName) animator->Play(animName);
}

}  // namespace velkaro
