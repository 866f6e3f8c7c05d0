/*
 * Builds the warp cover under two template names and counts one visit when its "Show" clip runs
 * out. The clip's end is the only trigger wired here, so a cover that goes away earlier counts
 * nothing.
 */
#include "game/adventure/AdventureTransitionPopup.h"

#include "game/model/GameRoot.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void BuildTransition(Node& root) {
  auto& popup = root.Add<AdventureTransitionPopup>();
  const auto warp =
      ui::Stack(ui::Gradient(Color::Hex(0x05051a), Color::Hex(0x1b1446)).Fill(),
                theme::Spin(ui::Image("Adventure/Warp").Size(1500), 3).Anchor(anchor::kCenter),
                theme::Spin(ui::Image("Adventure/Warp").Size(900).Alpha(0.6f), -5).Anchor(anchor::kCenter),
                theme::Pulse(ui::Image("Contents/SpaceAdventure").Size(260), 0.08f, 0.8f))
          .Fill()
          .BlocksTaps();
  theme::PopupParts parts = theme::Overlay(root, warp, {.motion = theme::OverlayOptions::Motion::Fade, .dim = 1});
  parts.animator.GetClip("Show").AtEnd(popup, &AdventureTransitionPopup::TransitionEnd);
}

const Template kTransition{"PageTransitionAdventure", BuildTransition};
const Template kStageTransition{"PageTransitionAdventureStage", BuildTransition};

}  // namespace

void AdventureTransitionPopup::Awake() {
  // Set ahead of the base Awake, so that the base already finds it false.
  needCaptureBackground = false;
  RootPopup::Awake();
}

void AdventureTransitionPopup::TransitionEnd() {
  // The exchange marks the cover as ended and returns the old value, so a second call stops here.
  // The mark is set even when there is no adventure record to count on.
  if (std::exchange(ended, true)) return;
  if (AdventureRecord* record = GameRoot::UDS().GetAdventureRecord()) {
    record->CheckAdventureQuest(E_AdventureQuestType::Adventure_Visit_Today, 1);
  }
}

}  // namespace velkaro
