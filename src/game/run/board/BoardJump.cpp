/*
 * Spends and refills the charges behind the two evasive moves. `Jump` throws the board up and
 * holds it there before it resumes, while `Down` plunges it without stopping the descent. Both
 * share `leftJumpCount`, which `AddJumpGauge` raises by one whenever the gauge fills, and the
 * buttons are updated after each change.
 */
#include "engine/task/Wait.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Const.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/weapons/GearRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kPushSeconds = 0.125f;
/// Against an adventure boss, both moves are short dodges.
constexpr float kDodgeLength = 2.5f;

int ScaleGaugePoints(int amount) {
  if (RunMode() == E_GameMode::Dungeon_A) {
    // Fractions are cut off at each step: 10 points become 15, and a bonus of 0.5 adds 7, not 7.5,
    // for 22.
    const auto points = static_cast<int>(amount * 1.5f);
    return points + static_cast<int>(Balancing::GetDiggerBonusValue_C(E_DiggerOptionType::Inc_Down_Gauge) * points);
  }
  const GameManager& run = GameManager::Instance();
  const float bonus = Balancing::GetDiggerBonusValue_C(E_DiggerOptionType::Inc_Jump_Gauge) +
                      run.GetSkillValue(E_SkillType::JumpGauge_Inc);
  // The cap leaves at least a fifth of the points. With 10 points, a bonus of 0.25 and a penalty
  // of 1, the result is 10 + 2 - 8 = 4.
  const float penalty = std::min(run.GetSkillValue(E_SkillType::JumpGauge_Dec), 0.8f);
  return amount + static_cast<int>(bonus * amount) - static_cast<int>(penalty * amount);
}

std::array<InGame_StopButton*, 2> JumpButtons() { return {&GameUI().GetJumpButton(), &GameUI().GetDownButton()}; }

void PlayStopSound() { SoundManager::Instance().PlaySfx("sfx_board_stop", 0.85f); }

}  // namespace

void Board::AddJumpGauge(int amount, bool ignoreDelay) {
  if (leftJumpCount >= kMaxJumpCount) {
    jumpRefillGaugeCount = 0;
    return;
  }
  if (isJumpGaugeDelay && !ignoreDelay) return;
  WaitAddJumpGauge();

  jumpRefillGaugeCount += ScaleGaugePoints(amount);
  if (jumpRefillGaugeCount >= kFullJumpGauge) {
    // Points beyond a full gauge are dropped, not carried over to the next charge.
    jumpRefillGaugeCount = 0;
    ++leftJumpCount;
    for (InGame_StopButton* button : JumpButtons()) {
      if (!button->IsProgressStop()) button->SetEnable(true);
    }
  }
  UpdateJumpButtons();
}

void Board::WaitAddJumpGauge() {
  isJumpGaugeDelay = true;
  After(0.1f, [this] { isJumpGaugeDelay = false; });
}

void Board::RefillJumps() {
  // Each call opens the 100 ms delay, so without `ignoreDelay` the second round would be lost.
  for (int i = 0; i < kMaxJumpCount; ++i) AddJumpGauge(kFullJumpGauge, true);
}

void Board::UpdateJumpButtons() {
  for (InGame_StopButton* button : JumpButtons()) button->UpdateProgress();
}

void Board::SpendJump() {
  --leftJumpCount;
  UpdateJumpButtons();
  PlaySfx("sfx_board_blast");
}

Task<> Board::Jump() {
  // The push is not awaited, so it runs while the board is being stopped.
  KnockBack(kUp, Const::IsAdventureBossMode() ? kDodgeLength : 4.75f, kPushSeconds);
  StopBoard(false);
  SpendJump();
  co_await Delay(kPushSeconds);
  PlayStopSound();
  ForEachGear(&GearRoot::OnBoardJumped);
  co_await Delay(Const::BOARD_STOP_DURATION);
  co_await Until([] { return !GameManager::Instance().IsBossEnterEvent(); });
  // A fever may have begun during the waits, and then it alone sets the speed.
  if (!isFeverMode) ResumeBoard(false);
}

Task<> Board::Down() {
  // The drill is already out in a fever or an earlier plunge; the move ends here without spending
  // a charge.
  if (feverModeDrill->IsActiveSelf()) co_return;
  const bool drills = RunMode() == E_GameMode::Dungeon_A;
  if (drills) {
    ShowDrill(kPushSeconds);
    co_await Delay(0.15f);
  }

  if (Const::IsAdventureBossMode()) {
    KnockBack(kDown, kDodgeLength, kPushSeconds);
  } else {
    KnockBack(kDown, 7.25f, 0.25f);
  }
  SpendJump();
  co_await Delay(kPushSeconds);
  PlayStopSound();
  // The two waits make 0.275 seconds, just longer than the 0.25 of the long push, so the drill is
  // drawn in after the plunge.
  co_await Delay(0.15f);

  if (drills) {
    co_await tween::LocalMoveY(*feverModeDrill, 0, kPushSeconds);
    feverModeDrill->SetActive(false);
  }
}

}  // namespace velkaro
