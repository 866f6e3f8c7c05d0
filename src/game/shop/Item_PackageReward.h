#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;
struct RewardData;

/// The tile of one reward of a package, with its amount written in full.
class Item_PackageReward final : public Component {
 public:
  static ui::Element Tile(float size);

  void SetRewardData(const RewardData& data);
  void SetBonus(bool isBonus) { bonusObj->SetActive(isBonus); }

 private:
  Ref<IconItem> rewardIcon;
  Ref<Label> rewardCountText;
  Ref<Node> bonusObj;
};

}  // namespace velkaro
