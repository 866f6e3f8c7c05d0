#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;

/// The daily reward of the partner's offerwall, on its banner.
class FreeCashDailyReward final : public Component {
 public:
  static constexpr float kSize = 76;

  static ui::Element Describe();

  /// The reward row of today: planet coins before the digger menu opens, warp cards after.
  static int RewardIndex();

  Ref<IconItem> reward;

 private:
  void Start() override;
};

}  // namespace velkaro
