#pragma once

#include "base/BigNumber.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/enums/ItemEnums.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/RewardGrid.h"

namespace velkaro {

struct RewardData;

/// Shows what the player has received. It grants nothing.
class RewardRecievePopup final : public RootPopup {
 public:
  void AddReward(E_ItemType type, BigNumber amount);
  /// Like every whole-number amount of coins, this one is doubled.
  void AddReward(E_ItemType type, int amount);
  void AddReward(const RewardData& data);
  void AddGear(E_GearType gearType);

  /// The tiles; an item that comes twice shares one.
  Ref<RewardGrid> rewards;
  Ref<Node> rewardAreaContent;

 private:
  void Start() override;
};

}  // namespace velkaro
