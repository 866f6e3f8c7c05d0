#pragma once

#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// Shows the season's event ticket beside a reward, or hides it all when no ticket can be earned.
class OneTimeEventRewardChecker final : public Component {
 public:
  Ref<Node> rewardContainer;
  Ref<Image> rewardIcon;
  Ref<Label> rewardAmount;

  void SetRewardAmount(int amount) { rewardAmount->SetText(std::to_string(amount)); }

 private:
  void Start() override;
};

}  // namespace velkaro
