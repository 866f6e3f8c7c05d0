#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;
class Image;
struct QuestData;
struct QuestRecord;

/// One mission of the guide quests: done, current or still locked. The current one leads to its place, takes its ad,
/// or pays, once, while it is still the current one.
class GuideQuestItem final : public Component {
 public:
  static ui::Element Describe();

  void SetData(const QuestData& data, Action action);
  void UpdateUI();
  void OnClickClaimReward();
  void OnClickGoto();
  void OnClickWatchAds();

  Ref<Node> adBgObj;
  Ref<Node> clearObj;
  Ref<Node> clearCheckObj;
  Ref<IconItem> rewardIcon;
  Ref<Node> watchAdsBtn;
  Ref<Node> claimRewardBtn;
  Ref<Node> gotoBtn;
  Ref<Node> lockBtn;
  Ref<Label> titleText;
  Ref<Label> countText;
  Ref<Image> contentsIcon;

 private:
  void UpdateQuestState(const QuestRecord& record);
  void UpdateQuestDescription();
  void UpdateRewardIcon();
  void SetCompletedState();
  void SetLockedState(const QuestRecord& record);
  void SetInProgressState(const QuestRecord& record);
  void UpdateButtonVisibility(const QuestRecord& record);
  void UpdateProgressText(const QuestRecord& record);
  void CheckAndRequestNotificationPermission_Android();

  const QuestData* questData = nullptr;
  Action refreshAction;
};

/// "Desc/Q_<type>", with a stage goal written as its stage and level.
std::string GuideQuestDescription(const QuestData& quest);
/// The progress of the current mission, as "2/3".
std::string GuideQuestProgress(const QuestData& quest, const QuestRecord& record);

}  // namespace velkaro
