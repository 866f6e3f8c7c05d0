/*
 * Takes the board through a fever: wind-up, dive and return to normal. `SwitchToFeverMode` stops
 * the board and awaits `Dive`, which brings out the drill and the flame before forcing the speed.
 * `SwitchToNormalMode` then undoes this and lets the board rest before it sinks again.
 */
#include "engine/task/Wait.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/board/Worker.h"
#include "game/run/hud/InGame_FeverTimeButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/weapons/gears/FiverModeDrill.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kFeverSpeed = 24;

}  // namespace

Task<> Board::SwitchToFeverMode() {
  // Set before anything else, so that speed changes from here on reach only `originSpeed` and a
  // jump still waiting does not resume the board.
  isFeverMode = true;
  StopBoard(true);
  // Whatever fails, the board must come out of fever moving.
  try {
    co_await Dive();
  } catch (const std::exception& failure) {
    LogFailure("The fever dive", failure);
  }
  GameManager::Instance().ResetFeverPoint();
  SwitchToNormalMode();
}

Task<> Board::Dive() {
  ShowMachineGuns(false);
  ShowDrill(0.75f);
  PlaySfx("sfx_fever_time_effect");
  GameUI().ShowFeverTimeEffect();
  co_await Delay(0.5f);

  SoundManager::Instance().PlayBgm("bgm_fever", 0.5f);
  feverFx = PoolManager::Instance().Spawn("FX_Fever_Time", node.Position() + Vec2{0, 6}, &node);
  const Tween sweep = tween::LocalMoveY(*feverFx, -14, 1.25f).Relative().Eased(Ease::Linear);
  co_await Delay(0.5f);
  for (const Ref<Worker>& worker : workers) worker->SwitchToFeverMode();
  // The sweep lasts 1.25 seconds and 0.5 have passed, so the dive starts about 0.75 seconds later.
  co_await sweep;

  SetForceMove(kFeverSpeed);
  GameUI().GetFeverTimeButton().StartFeverProgress();
  co_await Delay(Const::FEVER_TIME_DURATION);
}

void Board::SwitchToNormalMode() {
  isFeverMode = false;
  CancelForceMove();
  ResumeAllWorker();
  ShowMachineGuns(true);
  feverModeDrill->SetActive(false);
  // The flame is null if the dive failed before spawning it. Taking it out of the member leaves
  // the fade-out with its own reference.
  if (const Ref<Node> flame = std::exchange(feverFx, nullptr)) {
    tween::Fade(*flame, 0, 0.6f).Unscaled();
    tween::LocalMoveY(*flame, 12, 2).Relative().Unscaled().OnComplete([flame] {
      flame->SetActive(false);
      // The fade left the tint transparent, which would carry over to the node's next use.
      flame->tint = kWhite;
    });
  }

  StopBoard(true);
  KnockBack(kUp, 2, 0.125f);
  After(0.75f, [this] { ResumeBoard(true); });
}

void Board::ShowDrill(float seconds) {
  feverModeDrill->SetLocalPosition({0, -0.2f});
  feverModeDrill->SetActive(true);
  tween::LocalMoveY(*feverModeDrill, -FiverModeDrill::kDepth, seconds);
}

void Board::ShowMachineGuns(bool show) {
  for (const Ref<GearRoot>& gun : GetGears(E_GearType::MachineGun)) gun->node.SetActive(show);
}

}  // namespace velkaro
