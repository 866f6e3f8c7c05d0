#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Image;
class Label;

/// Switches between normal and fast play. The choice is the player's, and carries over to the next run.
class InGame_SpeedButton final : public Component {
 public:
  static ui::Element Describe(InGame_SpeedButton& button);

  void UpdateUI();

 private:
  void Start() override { UpdateUI(); }
  void OnClick();

  Ref<Image> buttonImage;
  Ref<Label> speedText;
  Ref<Node> enableEffectObj;
};

}  // namespace velkaro
