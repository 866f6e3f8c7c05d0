#pragma once

#include "base/Enum.h"
#include "game/run/bubbles/BubbleRoot.h"

namespace velkaro {

VELKARO_ENUM(E_BubbleRewardType, Coin_A = 0, Coin_B, Exp, Life);

/// A bubble that bursts into coins, experience or a life. They are paid as they reach the display.
class Bubble_Reward final : public BubbleRoot {
 public:
  Bubble_Reward() { isAutoPopWhenGameSpeedUp = true; }

  /// Draws a reward, and counts it where its kind is rationed.
  static E_BubbleRewardType GetRewardType();

 private:
  void Pop() override;
  void DropReward() const;
};

}  // namespace velkaro
