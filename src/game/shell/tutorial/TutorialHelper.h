#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

class Button;
class Spotlight;

/// The overlay of one tutorial step. It lies over the front popup, or else over the scene, and goes with it.
class TutorialHelper final : public Component {
 public:
  /// `onFinish` is told whether the target was tapped; it was not if the overlay or the target went away first.
  void Show(Node& target, std::function<void(bool tapped)> onFinish);
  Node* GetTarget() const { return tutorialTarget.Get(); }

  Ref<Node> pointerObj;
  Ref<Node> captionObj;
  Ref<Spotlight> tutorialFade;

 private:
  void FinalUpdate() override;
  void PlacePointer();
  void OnDestroy() override { Finish(false); }
  void OnClickTargetObj() { Finish(true); }
  void Finish(bool tapped);

  std::function<void(bool)> tutorialFinishCallback;
  Ref<Node> tutorialTarget;
  /// The target's button, while the fade keeps it switched off.
  Ref<Button> heldButton;
};

}  // namespace velkaro
