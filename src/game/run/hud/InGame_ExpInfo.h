#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Label;
class Slider;

/// The level bar that floats above the board.
class InGame_ExpInfo final : public Component {
 public:
  static ui::Element Describe(InGame_ExpInfo& info);

  void UpdateInfo();

 private:
  void FinalUpdate() override;

  Ref<Label> lvText;
  Ref<Label> expText;
  Ref<Slider> expProgress;
};

}  // namespace velkaro
