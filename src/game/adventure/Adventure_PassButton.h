#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// The dot on the screen's pass button.
class Adventure_PassButton final : public Component {
 public:
  Ref<Node> redDot;

  void CheckRedDot();

 private:
  void Start() override;
};

}  // namespace velkaro
