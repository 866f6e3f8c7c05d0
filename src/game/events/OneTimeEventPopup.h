#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"
#include "game/events/EventLook.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class HUD_Top;
class IconItem;
class OneTimeRankGradeIcon;
class OneTimeRankGradeReward;

/// The page of the week's event: the time left, two runs a day, the medals that the best score has earned and what
/// the last season's rank paid. One template a theme, "PageOneTimeEvent_ArcadeX" for the tower and
/// "PageOneTimeEvent_Down" for the balloons, which starts runs of its own mode.
class OneTimeEventPopup final : public RootPopup {
 public:
  /// Grade rewards lie this far apart on their strip.
  static constexpr float kGradeStep = 134;

  static void BuildTower(Node& root) { Build(root, EventTheme{.isOdd = true}); }
  static void BuildBalloons(Node& root) { Build(root, EventTheme{.isOdd = false}); }

  void UpdateUI();
  void CheckLeftTime();
  Task<> OnClickEnterDungeon();
  void EnterDungeon();
  void OnClickBonusPowerInfo();
  Task<> OnClickRanking();
  void EnterAnimDone();
  Task<> CheckLastRankReward();
  Task<> PlayBgm(bool withDelay);

  E_GameMode gameMode = E_GameMode::Event_A;

 private:
  static void Build(Node& root, EventTheme theme);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  static void LoadScene(E_GameMode mode);

  EventTheme theme;
  Ref<HUD_Top> topHud;
  Ref<Animator> pageAnimator;
  Ref<Label> leftTimeText;
  Ref<Label> bonusPowerText;
  Ref<Label> myScoreText;
  Ref<OneTimeRankGradeIcon> myScoreGradeIcon;
  Ref<Button> enterButton;
  Ref<Label> enterButtonText;
  Ref<Label> enterButtonTitleText;
  Ref<Node> rankButton;
  Ref<Node> shineEffect;
  Ref<Node> rankGradeRewardContainer;
  Ref<ScrollView> rankGradeRewardScroll;
  Ref<IconItem> rankGradeReward;
  std::vector<Ref<OneTimeRankGradeReward>> rankGradeRewards;
  bool isCheckingRankReward = false;
  bool checkRewardAtStart = false;
};

}  // namespace velkaro
