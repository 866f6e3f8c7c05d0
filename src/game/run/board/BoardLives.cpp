/*
 * Turns contacts into lost lives and plays what follows, up to revival or the end of the run.
 * Contacts go through `ApplyDmg` to `Hit`, which changes the pace and pushes the board up, while
 * `ApplyDmgWithOutKnockBack` is the gentler way without the push. Both end in `ShowHit`, whose
 * invincibility keeps the next contact from costing a life at once.
 */
#include "engine/task/Wait.h"
#include "game/model/rules/Const.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/board/Worker.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/ground/Ground.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr float kInvincibleSeconds = 2;
/// A hit slows the board down, except in the dungeon, where it is being chased.
constexpr float kDungeonHitSpeedUp = 1.125f;

bool IsDungeon() { return RunMode() == E_GameMode::Dungeon_A; }

}  // namespace

void Board::OnTriggerEnter(Collider& other) {
  if (GameManager::Instance().IsFeverTime()) return;
  if (auto* row = other.node.TryGet<Ground>()) {
    if (!IsDungeon()) ApplyDmg(BigNumber(1));
    // An ordinary row breaks on contact in every mode, even in the dungeon, where it costs no
    // life.
    if (row->GetGroundType() == E_GroundType::Normal) row->Kill();
  } else if (other.node.TryGet<Enemy>()) {
    ApplyDmg(BigNumber(1));
  }
}

void Board::Hit() {
  if (GameManager::Instance().IsFeverTime()) return;
  // The factor applies to the normal pace, so the change outlasts the hit: 1.6 becomes 0.8 in a
  // stage and 1.8 in the dungeon.
  SetBoardSpeed(originSpeed * (Const::IsOneTimeEventMode() ? 0.65f : IsDungeon() ? kDungeonHitSpeedUp : 0.5f));
  KnockBack(kUp, 2, 0.125f);
  GameUI().HideFreezeJumpButton();
  AddJumpGauge(kFullJumpGauge, true);
  ShowHit();
  isAccelerationEnabled = true;
}

void Board::ApplyDmgWithOutKnockBack(BigNumber dmg) {
  if (!CanBeHurt()) return;
  leftHp -= dmg;
  if (GameManager::Instance().IsFeverTime()) return;
  SetBoardSpeed(originSpeed * (IsDungeon() ? kDungeonHitSpeedUp : 0.575f));
  AddJumpGauge(kFullJumpGauge / 3, true);
  ShowHit();
  if (leftHp <= 0) Kill();
}

void Board::ShowHit() {
  SetInvinvible(kInvincibleSeconds);
  GameUI().UpdateLeftLife();
  GameUI().ShowHitScreenEffect();
  // The points are already off, but `Kill` has not run yet, so the unit's state is not `Die` here
  // even after the last blow.
  GameManager::Instance().CheckGameOver();

  ShakeCamera(kBossShake);
  Platform::Get().GetHaptics().Play(HapticPulse::Warning);
  SoundManager::Instance().PlaySfx("sfx_boss_vibe", 0.75f);
  SoundManager::Instance().PlaySfx("sfx_board_stop", 0.75f);

  constexpr int kBlinks = 12;
  PlayEffect("FX_Board_Hit", node.Position());
  FlashWhite(node, 0.9f, 0.25f);
  // Twelve loops of a sixth of a second fill the two seconds of invincibility.
  tween::Tint(node, Color::Hex(0xffb4c0), kInvincibleSeconds / kBlinks).From(kWhite).Loops(kBlinks, LoopMode::Yoyo);
}

void Board::IncLife() {
  if (leftHp >= kMaxLives) return;
  // The maximum moves along with the lives, so `GetHpRatio` stays at 1 after a gain; lives have to
  // be read with `GetLives`.
  SetMaxHp(leftHp + 1);
  GameUI().UpdateLeftLife();
}

void Board::DecLife() {
  if (leftHp <= 0) return;
  SetMaxHp(leftHp - 1);
  GameUI().UpdateLeftLife();
}

void Board::Reborn() {
  // Written directly, because `SetState` ignores a dead unit.
  state = E_UnitState::Idle;
  // Enough rounds to fill up from zero, as `IncLife` does nothing once the limit is reached.
  for (int i = 0; i < kMaxLives; ++i) IncLife();
  RefillJumps();
  GameUI().UpdateLeftLife();
  FlashWhite(node, 1, 0.6f);
}

Task<> Board::ShowFailMotion() {
  Attempt("Wrecking the machine", [this] {
    // The smoke hangs from the board, not from the machine, so it stays visible when the machine
    // is switched off.
    Instantiate("FX_Machine_Smoke", node).SetPosition(centerMachine->Position());
    centerMachine->SetActive(false);
  });
  co_await Delay(0.5f);
  Attempt("Felling the crew", [this] {
    for (const Ref<Worker>& worker : workers) worker->Die();
    for (const Ref<Node>& digger : equipDiggers) digger->Get<Animator>().Play("Die");
  });
  co_await Delay(0.25f);
}

void Board::ShowClearMotion() {
  PlayEffect("FX_Confetti", node.Position());
  for (const Ref<Worker>& worker : workers) worker->SwitchToFeverMode();
}

}  // namespace velkaro
