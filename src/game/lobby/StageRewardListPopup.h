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
  /// A tap while the chest opens brings the rewards at once.
  void SkipOpening();

 private:
  /// Shows the rewards once the chest has opened.
  static Task<> OpenThenReward(Ref<StageRewardListPopup> popup, std::vector<ItemAmount> items, bool asksForReview);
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
  Ref<Node> closeButton;
  Ref<Node> tapToSkip;
  bool isOpeningSkipped = false;
  ClearReward target;
};

}  // namespace velkaro
