#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Node.h"
#include "game/model/enums/Enums.h"
#include "game/run/hud/UIRoot.h"

namespace velkaro {

class InGame_BossMarker;
class InGame_ExpInfo;
class InGame_FeverTimeButton;
class InGame_LifeIcon;
class InGame_MeterInfo;
class InGame_SpeedButton;
class InGame_StopButton;
class InGame_UpgradeGearToast;
class Label;
class OneTimeRankGradeIcon;
class Slider;

/// The heads-up display of a run. It is told what has changed, and reads the new state from the run.
/// It is switched off under every popup, and everything here keeps working meanwhile.
class UI_InGame final : public UIRoot {
 public:
  void Init() override;

  // --- Counters ---

  /// Changes one icon at most, so the board calls it for each life gained or lost.
  void UpdateLeftLife();
  void UpdateExpInfo();
  void UpdateFeverTimeProgress();
  void UpdateStarCoinAmount();
  void UpdatePlanetCoinAmount();
  void UpdateScoreForEvent();
  void ShowBossHpBar(bool isShow);
  /// Empties the bar, which flares and fades away.
  void DefeatBossHpBar();
  /// From 0 to 1.
  void UpdateBossHpBar(float value);

  // --- Announcements ---

  /// The gear toast's top, below the screen's: under the goal depth that hangs beneath the depth meter's bar, in the
  /// band that the boss's bar takes, above the level bar riding on the rig.
  static constexpr float kUpgradeGearToastY = -170;
  /// Toasts wait for their turn.
  Task<> ShowUpgradeGearToast(E_GearType type);
  void ShowHitScreenEffect() { hitScreenEffect->SetActive(true); }
  void ShowBossWarnScreenEffect() { bossWarnScreenEffect->SetActive(true); }
  void ShowFeverTimeEffect();
  void HideFeverTimeEffect();

  // --- Controls ---

  /// Pauses on the jump or down button when a beginner is about to be hurt, or at once with `isForceStart`.
  void CheckStopButtonTutorial(bool isForceStart);
  /// Covers the jump button until it has been tapped `targetCount` times: with ice, or else with tentacles.
  void ShowFreezeJumpButton(int targetCount, bool ice);
  void OnClickFreezeIce();
  bool IsFreezeJumpButtonShown() const { return freezeJumpButtonObj->IsActiveSelf(); }
  void HideFreezeJumpButton() { freezeJumpButtonObj->SetActive(false); }
  /// Lifts the buttons clear of the banner ad, as soon as no popup is open.
  Task<> ShowBannerAdFrame();
  void HideBannerAdFrame(bool withBottomArea);

  // --- The end ---

  /// Asks whether to give the run up.
  void OnClickExit();
  /// The banner, then the result popup. It ends once the result has been paid, recorded and saved.
  Task<> ShowStageResult(bool isWin);

  InGame_MeterInfo& GetMeterInfo() const { return *meterInfo; }
  InGame_ExpInfo& GetExpInfo() const { return *expInfo; }
  InGame_FeverTimeButton& GetFeverTimeButton() const { return *feverTimeButton; }
  /// These two rest at local x 0, one over the other. A boss that needs both moves them apart.
  InGame_StopButton& GetJumpButton() const { return *stopButton; }
  InGame_StopButton& GetDownButton() const { return *downButton; }
  InGame_SpeedButton& GetSpeedButton() const { return *speedButton; }

  /// Where reward particles fly.
  Node& GetStarCoinAttractorTargetTransform() const { return *starCoinIcon; }
  Node& GetPlanetCoinAttractorTargetTransform() const { return *planetCoinIcon; }
  Node& GetExpAttractorTargetTransform() const { return *expAttractorTarget; }
  Node& GetLifeAttractorTargetTransform() const { return *lifeContainer; }

  Ref<Node> closeButton;
  Ref<Node> lifeContainer;
  std::vector<Ref<InGame_LifeIcon>> lifeIcons;
  Ref<Node> starCoinContainer;
  Ref<Node> starCoinIcon;
  Ref<Label> starCoinAmountText;
  Ref<Node> planetCoinContainer;
  Ref<Node> planetCoinIcon;
  Ref<Label> planetCoinAmountText;
  Ref<Node> bossHpObj;
  Ref<Slider> bossHpBar;
  Ref<InGame_BossMarker> bossMarker;
  Ref<Node> eventScoreObj;
  Ref<Label> eventScoreText;
  Ref<OneTimeRankGradeIcon> eventScoreIcon;
  Ref<InGame_MeterInfo> meterInfo;
  Ref<InGame_ExpInfo> expInfo;
  Ref<Node> expAttractorTarget;

  Ref<Node> bottomAreaRt;
  Ref<InGame_FeverTimeButton> feverTimeButton;
  Ref<InGame_StopButton> stopButton;
  Ref<InGame_StopButton> downButton;
  Ref<InGame_SpeedButton> speedButton;
  Ref<Node> freezeJumpButtonObj;
  Ref<Node> freezeIceFrame;
  Ref<Node> freezeTentacleFrame;
  Ref<Label> freezeMeltLeftText;
  Ref<Slider> freezeMeltProgress;
  Ref<Node> bannerArea;

  Ref<InGame_UpgradeGearToast> upgradeGearToast;
  Ref<Node> feverTimeObj;
  Ref<Node> feverTimeScreenEffect;
  Ref<Node> hitScreenEffect;
  Ref<Node> bossWarnScreenEffect;
  std::vector<Ref<Node>> needToHideObjWhenFeverTime;
  Ref<Node> stageResultObj;
  Ref<Node> stageClearTitleObj;
  Ref<Node> stageFailTitleObj;

 private:
  void InitControls();
  /// Keeps the toast off the boss bar and the counters.
  void PlaceUpgradeGearToast();
  /// Null when the player needs no teaching.
  InGame_StopButton* FindTutorialButton() const;
  void UpdateMeltCount();
  void AdjustBottomAreaPosition();

  Ref<Node> bannerFrame;
  std::deque<E_GearType> upgradeGearQueue;
  Task<> feverEffectDelay;
  int64_t shownScore = 0;
  int meltCount = 0;
  int meltClickCount = 0;
  bool isClickExit = false;
  bool isToastShowing = false;
  /// The tutorial has fired, and the board has not got clear of the ground since.
  bool isTutorialShown = false;
};

}  // namespace velkaro
