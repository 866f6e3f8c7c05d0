/*
 * Sets up the board and moves it down the shaft. `LateUpdate` applies `speed` each frame, while
 * `originSpeed` keeps the normal pace to which stops, forced moves and fever return. Acceleration
 * raises that pace in small steps, and stopping suspends it until the board has resumed. A
 * knock-back moves the node directly and holds the descent until it is over.
 */
#include "game/run/board/Board.h"

#include "engine/task/Wait.h"
#include "game/model/rules/Const.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/board/AdWorkerAdder.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {
namespace {

/// In the dungeon the board waits this far above the nearest row.
constexpr float kDungeonHaltGap = 2.85f;

bool IsHaltedByRow(float boardY) {
  if (RunMode() != E_GameMode::Dungeon_A) return false;
  // Without a row there is nothing to wait for. With the board at -10 and the nearest row at -12,
  // the gap of 2 is below 2.85 and the board halts.
  const Ground* row = GameManager::Instance().GetGc().GetNearstGround();
  return row && boardY - row->node.Y() < kDungeonHaltGap;
}

}  // namespace

Board::Board(Parts parts) : deck(parts.deck), centerMachine(parts.centerMachine), adWorkerAdder(parts.adWorkerAdder) {}

void Board::Init() {
  isMove = isPlayer = true;
  SetMaxHp(BigNumber(kMaxLives));
  isAccelerationEnabled = Const::IsOneTimeEventMode();

  feverModeDrill = Instantiate("FeverModeDrill", node);
  feverModeDrill->Get<GearRoot>().Init(E_GearType::FeverModeDrill);
  feverModeDrill->SetActive(false);

  Attempt("Making the workers", [this] { LoadWorker(); });
  adWorkerAdder->Init(Bind(*this, &Board::AddAdWorker));
}

void Board::LateUpdate() {
  if (!GameManager::Instance().IsPlaying() || !isMove || isKnockBack || IsHaltedByRow(node.Y())) return;
  node.Translate(kDown * (speed * Time::Delta()));
  // A forced speed is fixed, so it skips acceleration as well as the tutorial check.
  if (isForceMove) return;
  if (isAccelerationEnabled) Accelerate();
  // A tutorial must not open under a popup that has stopped time.
  if (RunMode() == E_GameMode::Stage && Time::Scale() > 0) GameUI().CheckStopButtonTutorial(false);
}

void Board::Accelerate() {
  const bool isEvent = Const::IsOneTimeEventMode();
  elapsedTime += Time::Delta();
  if (elapsedTime < (isEvent ? 1.0f : 2.5f)) return;
  elapsedTime = 0;
  AddBoardSpeed(isEvent ? 0.02f : 0.1f);
}

void Board::SetBoardSpeed(float newSpeed) {
  originSpeed = newSpeed;
  // In fever only `originSpeed` takes the new value; `CancelForceMove` brings it into `speed`
  // afterwards.
  if (!isFeverMode) speed = newSpeed;
}

void Board::SetForceMove(float newSpeed) {
  speed = newSpeed;
  isForceMove = true;
}

void Board::CancelForceMove() {
  speed = originSpeed;
  isForceMove = false;
}

void Board::StopBoard(bool immidiately) {
  isAccelerationEnabled = false;
  // Both tweens write `speed`, so a leftover one would work against the new stop.
  resumeTween.Kill();
  stopTween.Kill();
  if (immidiately) {
    speed = 0;
    return;
  }
  stopTween = tween::Field(*this, speed, 0, 0.5f).Eased(Ease::Linear);
  After(0.45f, [] { ShakeCamera(kStopShake); });
}

void Board::ResumeBoard(bool immidiately) {
  stopTween.Kill();
  resumeTween.Kill();
  if (immidiately) {
    isAccelerationEnabled = true;
    speed = originSpeed;
    return;
  }
  resumeTween = tween::Field(*this, speed, originSpeed, 1).Eased(Ease::Linear).OnComplete([this] {
    // Acceleration waits for the ramp to end, since `SetBoardSpeed` would write `speed` while the
    // tween is still driving it.
    isAccelerationEnabled = true;
  });
}

Task<> Board::KnockBack(Vec2 direction, float length, float overTime) {
  isKnockBack = true;
  for (float left = overTime; left > 0; left -= Time::kFixedStep) {
    // The last step covers only the time left, so the shares add up to exactly `length`. With
    // steps of 0.02, a push of 0.125 seconds takes six full steps and one of 0.005.
    node.Translate(direction * (std::min(left, Time::kFixedStep) / overTime * length));
    co_await NextFixedStep();
  }
  isKnockBack = false;
}

}  // namespace velkaro
