/*
 * Declares a reward cell that remembers its track and table row, so that a click handler can read
 * both back from the cell.
 */
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "game/model/enums/AdventureEnums.h"
#include "game/model/tables/PassData.h"

namespace velkaro {

class IconItem;

/// One track's reward of a pass level.
class Item_AdventurePassReward final : public Component {
 public:
  Ref<IconItem> rewardIcon;
  Ref<Node> lockIcon;
  // On only when the reward can be claimed on a bought track.
  Ref<Node> activeEff;
  Ref<Node> redDot;
  Ref<Node> clear;
  Ref<Node> adIcon;
  Ref<Node> adSkipTicketIcon;

  void SetData(E_PassPurchaseType purchaseType, const PassData& data,
               std::function<void(Item_AdventurePassReward&)> cb);
  const PassData* GetPassData() const { return passData; }
  E_PassPurchaseType GetPassPurchaseType() const { return passPurchaseType; }
  void OnClick();

 private:
  // Borrowed from the caller of SetData and null before it; the table row must outlive its use
  // here.
  const PassData* passData = nullptr;
  E_PassPurchaseType passPurchaseType = E_PassPurchaseType::Free;
  // Receives the cell itself, so one handler can serve several cells.
  std::function<void(Item_AdventurePassReward&)> onClick;
};

}  // namespace velkaro
