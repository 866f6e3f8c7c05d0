#pragma once

#include "game/lobby/ChestView.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// What a level's chest holds and what the level opens. Once the level is cleared, the chest is claimed here.
class StageRewardListPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetStageInfo(int stage, int stageLevel);
  void OnClickGetReward();

 private:
  void ListItems();
  void ListContents();

  Ref<Label> titleText;
  Ref<ChestView> chest;
  Ref<Node> specialRewardContainer;
  Ref<Node> normalRewardContents;
  Ref<Node> specialRewardContents;
  Ref<Label> hintText;
  Ref<Button> getRewardButton;
  Ref<Node> getRewardRedDot;
  ClearReward target;
};

}  // namespace velkaro
