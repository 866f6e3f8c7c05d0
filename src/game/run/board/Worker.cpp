/*
 * Runs a worker's round as one endless coroutine: walk to the wall, dig, walk back, hand in the
 * star. Each walk is a tween held in `tw`, and the coroutine waits for that tween to end. `Pause`,
 * `Resume`, `SwitchToFeverMode` and `UpdateMoveSpeed` act from outside by stopping, restarting or
 * replacing the tween, while the coroutine goes on waiting. `Die` ends both.
 */
#include "game/run/board/Worker.h"

#include "base/Random.h"
#include "engine/task/Wait.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/NumberFontComponent.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// The share of the way to the screen's edge at which the wall begins.
constexpr float kWallShare = 0.775f;

}  // namespace

void Worker::Awake() {
  animator = node.Get<Animator>();
  earnObj = node.Find("Star");
}

Task<> Worker::Work() {
  while (true) {
    co_await MoveToWall();
    co_await Farming();
    co_await MoveToCenter();
  }
}

Task<> Worker::MoveToWall() {
  co_await UntilPlaying();
  ShowStar(false);
  co_await Walk(E_WorkerState::Moving, kWallShare * GetTargetX());
}

Task<> Worker::Farming() {
  co_await UntilPlaying();
  state = E_WorkerState::Farming;
  animator->speed = 1;
  animator->Play("Farming");
  co_await Delay(Balancing::GetWorkerFarmingSpd());
  // A worker that finishes digging during fever or a pause stays at the wall until both are over.
  co_await Until([this] { return !GameManager::Instance().IsFeverTime() && !isPause; });
}

Task<> Worker::MoveToCenter() {
  co_await UntilPlaying();
  ShowStar(true);
  co_await Walk(E_WorkerState::Returning, 0);
  ShowStar(false);
  co_await Delay(Random::Range(0, 250) / 1000.0f);
  co_await UntilPlaying();
  HandInStar();
}

Task<> Worker::Walk(E_WorkerState phase, float x) {
  state = phase;
  // A right-hand worker on its way back compares false with false, so it heads left and is not
  // flipped.
  const bool headsLeft = (direction == E_WorkerDirection::Left) == (phase == E_WorkerState::Moving);
  node.SetScale({headsLeft ? 1.0f : -1.0f, 1});
  animator->Play("Move");
  HeadFor(x);
  // A change of speed replaces the tween, so it is not awaited itself.
  co_await Until([this] { return !tw.IsActive(); });
}

void Worker::HeadFor(float x) {
  const float speed = Balancing::GetWorkerMvs();
  animator->speed = speed;
  // Old and new tween are exchanged within one call, so the wait in `Walk` does not find `tw`
  // inactive between them.
  tw.Kill();
  tw = tween::LocalMoveX(node, x, speed).SpeedBased().Eased(Ease::Linear);
}

void Worker::HandInStar() {
  GameManager& run = GameManager::Instance();
  const float earned = Balancing::GetEarningExp();
  run.AddExp(earned);
  run.GetNf().ShowDiaText(static_cast<int>(earned), node.Position());

  Node& machine = run.GetBoard().GetMachine();
  tween::KillAll(machine);
  tween::Scale(machine, 1, 0.35f).From(Vec2{1.18f, 0.84f}).Eased(Ease::OutBack);
  PlayEffect("FX_Star_HandIn", machine.Position() + Px(0, 40));
  SoundManager::Instance().PlaySfxOneTime("sfx_star_pickup", 0.6f);
}

void Worker::ShowStar(bool show) {
  if (earnObj) earnObj->SetActive(show);
}

float Worker::GetTargetX() const { return PlayWidth() / (direction == E_WorkerDirection::Right ? 2 : -2); }

void Worker::Pause(bool stopAnim) {
  if (isDead) return;
  tw.Pause();
  // Only the first pause notes the clip; a second one during fever would otherwise store "Dance".
  if (!std::exchange(isPause, true)) animName = animator->CurrentClip();
  if (stopAnim) animator->speed = 0;
}

void Worker::Resume() {
  if (!std::exchange(isPause, false)) return;
  tw.Resume();
  if (!animName.empty()) animator->Play(animName);
}

void Worker::SwitchToFeverMode() {
  if (isDead) return;
  Pause(false);
  animator->Play("Dance");
}

void Worker::UpdateMoveSpeed() {
  if (!tw.IsActive()) return;
  HeadFor(state == E_WorkerState::Moving ? GetTargetX() : 0);
  // The replacement tween starts out running, so a paused worker has to be stopped again.
  if (isPause) tw.Pause();
}

void Worker::Die() {
  isDead = true;
  isPause = false;
  // Cancelled before the tween is killed, or the wait in `Walk` could take the dead tween for an
  // arrival.
  cycle.Cancel();
  tw.Kill();
  ShowStar(false);
  animator->speed = 1;
  animator->Play("Die");
}

}  // namespace velkaro
