#pragma once

#include "base/BigNumber.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Image;
class Label;
class OneTimeRankGradeIcon;

/// "PopupStageResult", the last screen of a run: pays and counts up its earnings, or shows an event run's score, offers
/// five times the coins for an ad, and leads out of the run.
class StageResultPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  /// Called once, before the result is recorded. The caller saves.
  void SetResult(bool isClear);

 private:
  struct Coins {
    BigNumber star;
    BigNumber planet;

    Coins operator*(float factor) const { return {star * factor, planet * factor}; }
  };

  static Coins RunCoins();
  static void Grant(const Coins& coins);
  static void LeaveRun();
  ui::Element DescribeRewards();
  ui::Element DescribeAdOffer();

  void Awake() override;
  void Start() override;
  void ShowOutcome(bool isClear);
  void ShowEventScore();
  void PayEarnings(bool isClear);
  void CountUp(Coins coins);
  void CheckButtons();
  void OnClickRewardMore();
  void ShowRewardPopup(Coins bonus);
  Task<> OnClickExit();

  Ref<Node> clearObj;
  Ref<Node> failObj;
  Ref<Label> placeText;
  Ref<Node> depthObj;
  Ref<Label> depthText;
  Ref<Node> rewardObj;
  Ref<Label> earnCoinText;
  Ref<Node> earnPlanetCoinObj;
  Ref<Label> earnPlanetCoinText;
  Ref<Node> eventRewardObj;
  Ref<Image> eventRewardIcon;
  Ref<Label> eventRewardText;
  Ref<Node> scoreForEventObj;
  Ref<Label> scoreForEventText;
  Ref<OneTimeRankGradeIcon> scoreForEventGradeIcon;
  Ref<Node> adArea;
  Ref<Label> bonusCoinText;
  Ref<Node> bonusPlanetCoinObj;
  Ref<Label> bonusPlanetCoinText;
  Ref<Node> okayButton;
  bool isAdWatched = false;
  bool isLeaving = false;
};

}  // namespace velkaro
