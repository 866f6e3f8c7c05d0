/*
 * Builds the jump or the down button, moves the board on a tap and shows the charges held.
 * OnClickStop passes its guards, moves the board, locks the button for clickDelay and then unlocks
 * it only if a charge is left. Two separate locks act on it: enableClick, tested in the tap
 * handler, and the interactable state, set by SetEnable. After Awake the bars change only through
 * UpdateProgress.
 */
#include "game/run/hud/InGame_StopButton.h"

#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/shell/tutorial/TutorialCaption.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

/// The share of the bar that the next charge fills as it grows.
constexpr float kRefillShare = 0.33f;

ui::Element Gauge(theme::Hue hue) {
  return ui::Widget<Slider>([hue](Slider& slider) {
    return ui::Stack(ui::Image(theme::HuedArt("Bar", hue)).Fill().MinSize(16, 0).Bind(slider.fill)).Fill(5);
  });
}

}  // namespace

ui::Element InGame_StopButton::Describe(InGame_StopButton& button, E_StopButtonType type) {
  button.stopButtonType = type;
  const bool isJump = type == E_StopButtonType::Jump;
  const ui::Element notch = ui::Solid(theme::kInk).Size(5, 22);
  // The violet bar goes in first and lies under the gold one, so only its part beyond the held
  // charges shows.
  const ui::Element charges = ui::Image("UI/Bar_Trough")
                                  .Size(140, 28)
                                  .Add(Gauge(theme::Hue::Violet).Bind(button.stopChargeProgress))
                                  .Add(Gauge(theme::Hue::Gold).Bind(button.stopProgress))
                                  .Add(ui::Row({.gap = 38}, notch, notch));
  const ui::Element face =
      ui::Column({.gap = 0}, ui::Image(isJump ? "UI/Hud/Arrow_Up" : "UI/Hud/Arrow_Down").Size(62, 54),
                 theme::Text(Term(isJump ? "Hud/Jump" : "Hud/Down")).FontSize(32).Height(36), charges);
  const auto gear = [&](Vec2 corner) {
    return ui::Image("UI/Hud/Cog")
        .Size(34)
        .Anchor(corner, anchor::kCenter)
        .At(corner.x == 0 ? 32 : -32, -42)
        .Bind(button.gears);
  };
  return theme::Button(isJump ? "Btn_Jump" : "Btn_Down", face, isJump ? theme::Hue::Green : theme::Hue::Red)
      .MinSize(0, 0)
      .Size(Width(), 152)
      .Add(gear(anchor::kTopLeft))
      .Add(gear(anchor::kTopRight))
      .With<TutorialCaption>(Term(isJump ? "Hud/Jump_Hint" : "Hud/Down_Hint"))
      .Do(theme::AllowRapidTaps)
      .Do(theme::TapSound(""))
      .OnTap(button, &InGame_StopButton::OnClickStop)
      .Bind(button.stopButton);
}

void InGame_StopButton::Awake() {
  stopProgress->SetValue(1);
  // The sign flips from one cog to the next, so the two turn against each other, and the linear
  // ease keeps the endless loop even.
  for (float degrees = 360; const auto& gear : gears) {
    gearAnims.push_back(tween::RotateBy(*gear, degrees, 4).Eased(Ease::Linear).Loops(kForever));
    degrees = -degrees;
  }
}

void InGame_StopButton::OnEnable() {
  // The charges may have changed while it was hidden.
  if (GameManager::Instance().HasBoard()) UpdateProgress();
}

Task<> InGame_StopButton::OnClickStop() {
  const GameManager& game = GameManager::Instance();
  Board& board = game.GetBoard();
  // enableClick is tested here as well, because SetEnable can make the button interactable without
  // lifting that lock.
  if (!enableClick || board.IsKnockBack() || game.IsFeverTime()) co_return;
  // A boss hands the button back whether or not a charge is left.
  if (!game.IsPlaying() || board.GetLeftJumpCount() < 1) co_return;

  if (game.IsFirstGame()) Time::SetScale(1);
  if (stopButtonType == E_StopButtonType::Down) {
    board.Down();
  } else {
    board.Jump();
  }
  isProgressStop = true;
  // The gears go on turning, as SetEnable never pauses them; they stop after the delay if no
  // charge is left.
  SetEnable(false);
  if (onClickStopButton) onClickStopButton(stopButtonType);

  co_await Delay(static_cast<float>(clickDelay) / 1000);
  isProgressStop = false;
  // The board is looked up anew, since the reference taken before the wait may be out of date by
  // now.
  const bool hasCharge = GameManager::Instance().GetBoard().GetLeftJumpCount() >= 1;
  SetEnable(hasCharge);
  TurnGears(hasCharge);
}

// Does nothing while the button is switched off, which is why OnEnable calls it again. With no
// charge held and a half-full gauge, violet reaches 0 + 0.5 * 0.33 = 0.165.
void InGame_StopButton::UpdateProgress() {
  if (!node.IsActiveSelf()) return;
  const Board& board = GameManager::Instance().GetBoard();
  const float held = static_cast<float>(board.GetLeftJumpCount()) / Board::kMaxJumpCount;
  const float refill = static_cast<float>(board.GetJumpRefillGaugeCount()) / Board::kFullJumpGauge;
  stopProgress->SetValue(held);
  stopChargeProgress->SetValue(held + refill * kRefillShare);
}

void InGame_StopButton::SetEnableClick(bool enable) {
  enableClick = enable;
  SetEnable(enable);
}

void InGame_StopButton::SetEnable(bool enable) {
  stopButton->SetInteractable(enable);
  if (enable) TurnGears(true);
}

void InGame_StopButton::TurnGears(bool turn) {
  for (const Tween& anim : gearAnims) turn ? anim.Resume() : anim.Pause();
}

}  // namespace velkaro
