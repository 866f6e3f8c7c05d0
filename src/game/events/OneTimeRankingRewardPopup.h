#pragma once

#include "base/BigNumber.h"
#include "engine/ui/Element.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/enums/ItemEnums.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/RewardGrid.h"

namespace velkaro {

struct RewardData;

/// "PopupRankingReceive": the last season's final rank and score, with what they paid. It grants nothing itself.
class OneTimeRankingRewardPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void AddReward(const RewardData& data);
  void AddReward(E_ItemType type, BigNumber amount);
  void AddReward(E_ItemType type, int amount);
  void AddGear(E_GearType gearType);

 private:
  void Start() override;

  Ref<RewardGrid> rewards;
  Ref<Label> myRankText;
  Ref<Label> myScoreText;
};

}  // namespace velkaro
