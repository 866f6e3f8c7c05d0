#pragma once

#include "game/adventure/AdventurePassRules.h"
#include "game/model/tables/PassData.h"
#include "game/widgets/RecycleScrollView.h"

namespace velkaro {

class Item_AdventurePassReward;
class Label;

/// One level of the pass, with its three tracks: a slot of the recycled list.
class Item_AdventurePass final : public RecyclableScrollSlot<PassData> {
 public:
  /// The row's layout, which the list's gauge follows.
  static constexpr float kCellSize = 112;
  static constexpr float kCellGap = 20;
  static constexpr float kDiscSize = 76;
  static constexpr float kWidth = 620;
  /// A cell and the panel's edges.
  static constexpr float kHeight = kCellSize + 54;
  /// The disc's middle, from the row's: the free cell and a gap lie to its left, and the row is centred.
  static constexpr float kDiscX =
      -(3 * kCellSize + kDiscSize + 3 * kCellGap) / 2 + kCellSize + kCellGap + kDiscSize / 2;

  Ref<Label> levelText;
  Ref<Item_AdventurePassReward> rewardN;
  Ref<Item_AdventurePassReward> rewardE;
  Ref<Item_AdventurePassReward> rewardM;
  /// The row's level disc, which lies in the list's layer over the gauge, and comes and goes with the row.
  Ref<Node> disc;

  float Width() const override;
  float Height() const override;
  /// The list's click is not used: each cell takes its own taps.
  void UpdateSlot(const PassData& data, std::function<void(const PassData&)> onClick) override;
  void OnClickRewardIcon(Item_AdventurePassReward& clickedReward);
  void RecieveReward(E_PassRewardRecieveType recieveType);
  const PassData* GetPassData() const { return passData; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const PassData* passData = nullptr;
};

}  // namespace velkaro
