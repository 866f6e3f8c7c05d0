#pragma once

#include "game/lobby/ChestView.h"

namespace velkaro {

/// One marker of the level bar: whether its level is locked, being played or cleared, its boss and its chest. A tap
/// shows what the chest holds, until it has been claimed.
class StageProgressInfo final : public Component {
 public:
  /// The button "Btn_Level_<level>", whose disc lies `kDiscHeight` above its foot.
  static ui::Element Describe(int level);
  static constexpr float kDiscHeight = 36;

  void SetStageInfo(int stage, int stageLevel);
  void UpdateUI();
  void OnClick();

  int GetTargetStage() const { return target.stage; }
  int GetTargetStageLevel() const { return target.level; }

 private:
  Ref<Node> activeObj;
  Ref<Node> lockObj;
  Ref<Node> clearObj;
  Ref<Node> checkObj;
  Ref<Node> checkRedDot;
  Ref<ChestView> chest;
  Ref<Node> stageBadge;
  Ref<Label> stageLevelText;
  Ref<Node> bossBadge;
  ClearReward target;
};

}  // namespace velkaro
