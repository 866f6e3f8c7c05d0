/*
 * Moves a snake up a path laid out in advance, with body pieces that trail the head along the same
 * path. Each fixed step checks the distance to the board, moves the head towards the next point
 * and then places the pieces behind it. On coming near, `Rush` stops the board, hurries the head
 * to it and then starts the fight by making the pieces vulnerable. Each piece lost shortens the
 * chain and sets the head back, and losing the last one ends the run.
 */
#include "game/run/bosses/Snake.h"

#include "base/Log.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/Snake_Body.h"
#include "game/run/ground/Ground.h"

namespace velkaro {
namespace {

constexpr float kTurnShareOfWidth = 0.4f;
constexpr float kWarningDistance = 18.5f;
constexpr float kRushSpeed = 20;
constexpr float kFightSpeed = 2;
constexpr float kArrivedDistance = 0.05f;
constexpr int kLookAheadPoints = 5;

bool IsSideways(Vec2 direction) { return std::abs(direction.x) > std::abs(direction.y); }

/// Turns a piece that points up towards the axis nearest to `direction`.
void TurnTowards(Node& piece, Vec2 direction, float briskness) {
  const float target = IsSideways(direction) ? (direction.x > 0 ? -90 : 90) : (direction.y > 0 ? 0 : 180);
  // Turns by a share of the angle that is left, so it slows as it nears the target, and the clamp
  // keeps it from turning too far. A direction of (3, 1) gives -90, and (1, -3) gives 180.
  piece.Rotate(DeltaAngle(piece.LocalRotation(), target) * Clamp01(briskness * Time::kFixedStep));
}

}  // namespace

void Snake::Start() {
  initialHeadPosition = node.Position();
  predefinedPath = SnakePath(initialHeadPosition, kTurnShareOfWidth * PlayWidth(), def.verticalStepHeight);
  currentPathIndex = predefinedPath.StartIndex();
  // The path must exist by now, as the places of the pieces may be read from it.
  CreateChain();
  After(1, [this] { BeginSnakeMovement(); });
}

void Snake::CreateChain() {
  const EnemyData* row = EnemyData::EnemyDataMap.Find(Const::ADVENTURE_SNAKE_BODY_IDX);
  if (!row) return Log::Error("Snake: bodyEnemyData가 할당되지 않았습니다.");

  for (int i = 0; i < Balancing::GetAdventureSnakeBodyCount(); ++i) {
    auto& body = Instantiate<Snake_Body>("Snake_Body", GameManager::Instance().GetObjectArea());
    // Each is drawn under the one before it.
    body.node.SetAsFirstSibling();
    body.InitializeBody(*this, i, PlaceOfBody(i));
    body.Init(*row);
    body.OnBodyDestroyed.Add(*this, &Snake::OnBodyDestroyed);
    bodyList.emplace_back(body);
  }
  bodyList.back()->ShowTail();
}

Vec2 Snake::PlaceOfBody(int index) const {
  const float distance = def.bodySpacing * static_cast<float>(index + 1);
  // Until it moves, the pieces wait straight below the head at half the spacing: with a spacing of
  // 2, they are 1, 2 and 3 below it.
  if (!hasStartedMoving) return initialHeadPosition + kDown * distance / 2;
  return predefinedPath.PlaceBehind(currentPathIndex, distance);
}

float Snake::DistanceToBoard() const { return GameManager::Instance().GetBoardY() - node.Y(); }

void Snake::SetBodySpacing(float spacing) {
  def.bodySpacing = spacing;
  UpdateBodyPositions();
}

void Snake::SetMovementParameters(float hSpeed, float stepHeight) {
  // The path was laid out in `Start` with the step height of that time and is not rebuilt here, so
  // the speed is what changes the movement at once.
  def.horizontalSpeed = hSpeed;
  def.verticalStepHeight = stepHeight;
}

void Snake::FixedUpdate() {
  if (!isMoving || !GameManager::Instance().IsPlaying()) return;
  CheckBoardY();
  CheckBossWarning();
  UpdateSnakeMovement();
  UpdateBodyPositions();
}

void Snake::OnTriggerEnter(Collider& other) {
  if (auto* row = other.node.TryGet<Ground>()) row->Kill();
}

void Snake::CheckBoardY() const {
  // Once the warning has been shown, the board may move only while the head is further away than
  // the hold distance. After death this no longer interferes.
  if (isWarningShown && !isDie) GameManager::Instance().GetBoard().SetMoveEnable(DistanceToBoard() > kHoldDistance);
}

void Snake::CheckBossWarning() {
  if (isWarningShown || DistanceToBoard() >= kWarningDistance) return;
  isWarningShown = true;
  Rush();
}

Task<> Snake::Rush() {
  Board& board = GameManager::Instance().GetBoard();
  const float boardY = board.node.Y();
  board.PauseAllGear();
  board.PauseAllWorker();
  board.StopBoard(true);
  GameManager::Instance().ShowSnakeWarning();
  SetMovementParameters(kRushSpeed, def.verticalStepHeight);
  // The board has been stopped, so the height read at the start still serves.
  co_await Until([&] { return boardY - node.Y() <= kHoldDistance; });

  SetMovementParameters(kFightSpeed, def.verticalStepHeight);
  board.ResumeAllGear();
  board.ResumeAllWorker();
  board.ResumeBoard(true);
  for (const Ref<Snake_Body>& body : bodyList) body->SetInvincible(false);
  node.FindInChildren<BossLook>()->Roar();
}

void Snake::UpdateSnakeMovement() {
  const Vec2 target = predefinedPath.At(currentPathIndex);
  node.SetPosition(MoveTowards(node.Position(), target, def.horizontalSpeed * Time::Delta()));
  UpdateHeadRotationForPath();
  const bool hasArrived = Distance(node.Position(), target) < kArrivedDistance;
  // Advances by at most one point a step, and what is left of the step is not carried over. At the
  // last point the index stays, and the head rests there.
  if (hasArrived && currentPathIndex < predefinedPath.LastIndex()) ++currentPathIndex;
}

void Snake::UpdateHeadRotationForPath() {
  // Looking several points ahead starts the turn before a corner. At the end of the path nothing
  // lies ahead, and the head keeps its last rotation.
  const int ahead = std::min(currentPathIndex + kLookAheadPoints, predefinedPath.LastIndex());
  const Vec2 direction = (predefinedPath.At(ahead) - node.Position()).Normalized();
  if (ahead == currentPathIndex || direction == Vec2{}) return;
  node.SetScale({IsSideways(direction) && direction.x > 0 ? -1.0f : 1.0f, 1});
  TurnTowards(node, direction, 5);
}

void Snake::UpdateBodyPositions() {
  for (int i = 0; i < GetRemainingBodyCount(); ++i) {
    Snake_Body& body = *bodyList[i];
    const Vec2 place = PlaceOfBody(i);
    const Vec2 way = place - body.node.Position();
    // So short a way has no reliable direction, and turning by it would make the piece twitch.
    if (way.Length() <= kArrivedDistance) continue;
    body.SetTargetPosition(place);
    TurnTowards(body.node, way, 8);
  }
}

void Snake::OnBodyDestroyed(Snake_Body& destroyedBody) {
  std::erase(bodyList, Ref(destroyedBody));
  // The head goes back by one spacing, which keeps the pieces behind the gap in place. With a
  // spacing of 2 and piece 2 lost, piece 3 was 8 behind the old head; as the new piece 2, it
  // belongs 6 behind a head that is 2 further back.
  const Vec2 back = predefinedPath.PlaceBehind(predefinedPath.ClosestIndex(node.Position()), def.bodySpacing);
  currentPathIndex = predefinedPath.ClosestIndex(back);
  node.SetPosition(back);
  UpdateHeadRotationForPath();

  // The front of the chain closes the gap, and the rest already stands where it belongs.
  for (int i = 0; i < GetRemainingBodyCount(); ++i) {
    bodyList[i]->SetBodyIndex(i);
    // The destroyed piece is no longer in the list, so it still has its old index, which marks
    // where the gap was.
    if (i < destroyedBody.GetBodyIndex()) bodyList[i]->PlaceAt(PlaceOfBody(i));
  }
  if (bodyList.empty()) return DestroySnake();
  bodyList.back()->ShowTail();
  node.FindInChildren<BossLook>()->Flinch();
}

void Snake::DestroySnake() {
  if (std::exchange(isDie, true)) return;
  GameManager::Instance().EndGame(true, false);
  // The head is still there while the clip plays, and must not go on breaking rows of ground.
  node.Get<Collider>().SetEnabled(false);
  // The clip destroys the head when it has played.
  node.Get<Animator>().Play("Die");
}

}  // namespace velkaro
