/*
 * Slides the jump and down buttons to opposite sides and back together, and switches their clicks
 * on or off. Sliding does not touch the clicks, so the caller decides when a choice counts.
 */
#include "game/run/bosses/ButtonPair.h"

#include "game/run/UIManager.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

constexpr float kGap = 32;

std::array<InGame_StopButton*, 2> Buttons() { return {&GameUI().GetJumpButton(), &GameUI().GetDownButton()}; }

}  // namespace

void ButtonPair::Split(JumpSide side, float seconds) {
  float apart = kGap;
  for (InGame_StopButton* button : Buttons()) {
    button->node.SetActive(true);
    button->UpdateProgress();
    apart += InGame_StopButton::Width() / 2;
  }
  // Two half widths and the gap: buttons 200 wide end up 232 apart, 116 to each side, with 32 free
  // between them.
  Slide(side == JumpSide::Right ? apart / 2 : -apart / 2, seconds);
}

void ButtonPair::Join(float seconds) { Slide(0, seconds); }

void ButtonPair::SetEnableClick(bool enable) {
  for (InGame_StopButton* button : Buttons()) button->SetEnableClick(enable);
}

void ButtonPair::Slide(float jumpX, float seconds) {
  const auto [jump, down] = Buttons();
  // A join may come while the split still runs.
  slide.Kill();
  slide = tween::Sequence(*jump)
              .Then(tween::LocalMoveX(jump->node, jumpX, seconds).Eased(Ease::OutBack))
              .With(tween::LocalMoveX(down->node, -jumpX, seconds).Eased(Ease::OutBack));
}

}  // namespace velkaro
