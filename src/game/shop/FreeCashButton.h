#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// The Stage tab's way to the partner's offerwall, with a dot while today's reward waits.
class FreeCashButton final : public Component {
 public:
  static ui::Element Describe();

  void OnClick();

  Ref<Node> redDot;

 private:
  void Start() override;
  void Check();
};

}  // namespace velkaro
