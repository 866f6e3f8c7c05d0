/*
 * Fills a gauge with fever points, lets the player tap it once full, and then drains it while
 * fever lasts. UpdateFeverTimeProgress drives the filling and the ready state, and
 * StartFeverProgress the draining. SetReady keeps the button, glow and flame in step, and the
 * button's interactable state doubles as the record of being ready, which the tutorial reads.
 */
#include "game/run/hud/InGame_FeverTimeButton.h"

#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"
#include "game/run/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kTutorialStagePoint = Const::GetStagePoint(0, 1, 3);

}  // namespace

ui::Element InGame_FeverTimeButton::Describe(InGame_FeverTimeButton& button) {
  // The word may reach past the bar, into the button's padding.
  const ui::Element face = ui::Column({.gap = 0}, theme::Text(Term("Hud/Fever")).MinSize(116, 0).Margin({0, 26, 0, 0}),
                                      theme::Bar(theme::Hue::Red).Size(104, 28).Bind(button.feverTimeProgress));
  const ui::Element flame =
      theme::Sway(ui::Image("UI/Hud/Flame"), 5, 0.7f).Anchor(anchor::kTop, anchor::kCenter).At(0, 8);
  // The ready effect is added last but then moved to be the first sibling, which puts its rays and
  // frame behind the face and the flame.
  return theme::Button("Btn_Fever", ui::Stack(face).Width(84), theme::Hue::Gold)
      .MinSize(0, 0)
      .Size(132, 124)
      .Add(ui::Element(flame).Bind(button.flame))
      .Add(ui::Stack(theme::Rays(kWhite, 300).Anchor(anchor::kCenter),
                     theme::Pulse(ui::Image("UI/Frame"), 0.1f, 0.5f).Fill(-8))
               .Fill()
               .Bind(button.readyEffect))
      .Do([&button](Node&) { button.readyEffect->SetAsFirstSibling(); })
      .OnTap(button, &InGame_FeverTimeButton::OnClickFeverTime)
      .Bind(button.feverTimeButton);
}

void InGame_FeverTimeButton::UpdateFeverTimeProgress() {
  const GameManager& game = GameManager::Instance();
  // During fever the bar belongs to the draining tween, and points must not pull it back.
  if (game.IsFeverTime()) return;
  feverTimeProgress->TweenTo(static_cast<float>(game.GetFeverPoint()) / GameManager::kMaxFeverPoint, 0.15f);
  SetReady(game.GetFeverPoint() >= GameManager::kMaxFeverPoint);
  // Comes after SetReady, since it looks at whether the button can be tapped. It is not awaited
  // and may go on waiting by itself.
  CheckTutorial();
}

void InGame_FeverTimeButton::StartFeverProgress() {
  feverTimeProgress->TweenTo(0, Const::FEVER_TIME_DURATION).Eased(Ease::Linear);
}

void InGame_FeverTimeButton::OnClickFeverTime() {
  if (!GameManager::Instance().IsPlaying()) return;
  // Disabled before fever starts, so one full gauge cannot be spent by two taps.
  SetReady(false);
  GameManager::Instance().StartFeverTime();
  // Null unless the tutorial has put a pointer up.
  if (pointerObj) pointerObj->SetActive(false);
}

void InGame_FeverTimeButton::SetReady(bool isReady) {
  feverTimeButton->SetInteractable(isReady);
  readyEffect->SetActive(isReady);
  flame->SetScale(isReady ? 1.05f : 0.85f);
}

Task<> InGame_FeverTimeButton::CheckTutorial() {
  // These early exits leave tutorialDone unset, so a later update can try again.
  if (tutorialDone || !feverTimeButton->IsInteractable()) co_return;
  if (RunMode() != E_GameMode::Stage || Const::GetStagePoint() != kTutorialStagePoint) co_return;
  // Set before the waits below, or further updates in the meantime would each bring a pointer of
  // their own.
  tutorialDone = true;

  if (PopupManager::Instance().IsShowTransition()) {
    // A pointer under a running transition would go unseen, so it waits for the end and half a
    // second more.
    co_await Until([] { return !PopupManager::Instance().IsShowTransition(); });
    co_await Delay(0.5f);
  }
  // The player may not have waited to be told.
  if (!feverTimeButton->IsInteractable()) co_return;
  pointerObj = Instantiate("Arrow_Pointer", node);
  pointerObj->SetLocalPosition({-32, 0});
}

}  // namespace velkaro
