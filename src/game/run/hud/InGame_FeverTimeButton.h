#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Button;
class Slider;

/// The fever gauge, which starts fever time when tapped full.
class InGame_FeverTimeButton final : public Component {
 public:
  static ui::Element Describe(InGame_FeverTimeButton& button);

  void UpdateFeverTimeProgress();
  /// Runs the gauge down over the dive.
  void StartFeverProgress();

 private:
  void OnClickFeverTime();
  void SetReady(bool isReady);
  /// Points at the full gauge in the level that introduces it.
  Task<> CheckTutorial();

  Ref<Button> feverTimeButton;
  Ref<Slider> feverTimeProgress;
  Ref<Node> flame;
  Ref<Node> readyEffect;
  Ref<Node> pointerObj;
  bool tutorialDone = false;
};

}  // namespace velkaro
