#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// Switches the faster chip drop, which the device remembers.
class SlotMachine_SpeedUpButton final : public Component {
 public:
  static ui::Element Describe();
  static bool IsOn();

  void OnClick();

 private:
  void OnEnable() override { activeEffectObj->SetActive(IsOn()); }

  Ref<Node> activeEffectObj;
};

}  // namespace velkaro
