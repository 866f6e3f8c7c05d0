#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class GuideQuestItem;
class IconItem;
class Label;
class RectTransform;
class ScrollView;
class Slider;
class TabGroup;
struct QuestData;

/// "PopupGuideQuest": the guide quests step by step, a tab for each, with the step's missions, its progress and the
/// reward for finishing it.
class GuideQuestPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void OnClickTabMenu(int tabIdx);
  void UpdateUI();
  void UpdateProgress();
  void SetScroll(bool withAnim);
  Task<> DelayedScrollToTarget();
  void OnClickClaimClearReward();
  int GetClearRewardIndex() const { return 204000 + currentQuestGroup; }
  int GetCurrentQuestGroup() const { return currentQuestGroup; }

  Ref<Node> questContainer;
  Ref<ScrollView> questScrollRect;
  Ref<TabGroup> navTab;
  std::vector<Ref<RectTransform>> navTabLayoutElements;
  Ref<Slider> progressTop;
  Ref<Slider> progressLeft;
  Ref<Label> stepText;
  Ref<Label> progressText;
  Ref<IconItem> clearReward;
  Ref<Node> clearRewardClaimedObj;
  Ref<Label> clearRewardClaimedText;
  Ref<Node> claimClearRewardBtn;
  std::vector<Ref<GuideQuestItem>> guideQuestItems;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  std::vector<const QuestData*> StepRows() const;
  bool IsStepComplete() const;

  int currentQuestGroup = 1;
  Tween scrollTween;
};

/// Where a list of `rows` rows stands, 1 at its top, to bring row `target` to the middle of a view `viewHeight` high.
float GuideQuestScrollPosition(int target, int rows, float viewHeight);

}  // namespace velkaro
