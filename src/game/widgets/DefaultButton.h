#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace velkaro {

/// Gives the `Button` of its node the feel that all buttons share: it sinks under the finger, sounds, and guards
/// against double taps; or it clicks again and again, ever faster, while it is held. Its settings are read when it
/// wakes.
class DefaultButton : public Component {
 public:
  /// Blocks the button's whole canvas for a moment after a tap.
  bool preventConsecutiveClick = true;
  /// Hold to repeat, on game time.
  bool pressedActionEnable = false;
  /// Empty for none.
  std::string sfxKey = "sfx_tap";
  /// The child that sinks.
  Ref<Node> face;
  /// If set, the face's image shows it while the button is not interactable.
  Sprite disabledSprite;

  /// Ends a hold as if the finger had been lifted.
  void UnPressed();
  bool IsPressed() const { return isPressed; }
  bool IsPressedActionEnabled() const { return pressedActionEnable; }
  Button& GetButton() const { return *btn; }

 private:
  void Awake() override;

  void OnTap();
  void OnDown();
  Task<> RepeatWhileHeld(int chainId);
  void PlaySound() const;
  void ShowPressed(bool pressed);
  void ShowInteractable(bool interactable);

  Ref<Button> btn = node.GetOrAdd<Button>();
  Sprite normalSprite;
  Tween faceMotion;
  int seqClickCount = 0;
  int currentClickChainId = 0;
  bool isPressed = false;
  bool sunk = false;
};

}  // namespace velkaro
