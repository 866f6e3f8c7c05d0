#pragma once

#include "game/run/bubbles/BubbleRoot.h"

namespace velkaro {

/// The crab's bubble, which costs a life unless it is popped before it reaches the board.
class Boss_Cab_Bubble final : public BubbleRoot {
 private:
  void OnTriggerEnter(Collider& other) override;
  void Pop() override;
};

}  // namespace velkaro
