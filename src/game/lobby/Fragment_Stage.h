#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace velkaro {

class LimitedPackageButton;
class Slider;
class StageProgressInfo;
struct StoreData;

/// The lobby's Stage tab: one planet of the galaxy at a time with its six levels, and the ways into a run. Only the
/// planet that the player has reached can be entered.
class Fragment_Stage final : public Component {
 public:
  static ui::Element Describe();

  /// Pays the energy, unless a bonus entry is due, and starts the run.
  void OnClickEnter();
  void OnClickNextAge() { TurnTo(currentSelectedStage + 1); }
  void OnClickPrevAge() { TurnTo(currentSelectedStage - 1); }
  void OnClickEnterDungeon();
  void UpdateUI(bool rotateAnim);
  int GetSelectedStage() const { return currentSelectedStage; }

  // The side entries, which lead away from the road of planets.
  Task<> OnClickEventOneTime();
  Task<> OnClickEventOneTimeUpgrade();
  void OnClickCrystalEVent();
  void OnClickNoAds();
  void OnClickCrossPromotion();
  void CheckSkipAdsOrCrystalEventButton();
  /// The next package of the player's ad-skip ladder, or null.
  static const StoreData* SelectNoAdsStoreData();
  void CheckLimitedPackageBtns();
  static void CheckLimitedPackagePopup();
  static void ShowLimitedPackagePopup(const StoreData& data);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  ui::Element Heading();
  ui::Element Globe();
  ui::Element PlanetRow();
  ui::Element LevelBar();
  ui::Element EnterRow();
  ui::Element DungeonEntry();
  ui::Element LeftSide();
  ui::Element RightSide();
  void ShowSideEntries();

  void TurnTo(int stage);
  void SetStageUI(bool rotateAnim);
  Task<> SetAgeImage(bool rotateAnim);
  void ShowPlanet();
  void UpdateHeading();
  void UpdateEnterButtons();
  void UpdateLeftBonusTime();
  void UpdateDungeonEntry();
  void SetEnterInteractable(bool interactable);
  void LoadScene();

  Ref<Node> stageInfoObj;
  Ref<Node> clearInfoObj;

  Ref<Label> chapterNameText;
  Ref<Label> stageNameText;
  Ref<Label> stageLvText;
  Ref<Node> recordObj;
  Ref<Node> recordLineObj;
  Ref<Label> recordText;

  Ref<Image> planet;
  Ref<Image> atmosphere;
  /// What stands on a planet that is being played, is cleared or is still to come.
  Ref<Node> minerObj;
  Ref<Node> flagObj;
  Ref<Node> lockObj;
  Ref<Button> leftArr;
  Ref<Button> rightArr;
  Ref<Node> unclaimedRewardObj;

  Ref<Slider> stageProgress;
  std::vector<Ref<StageProgressInfo>> stageProgressPoints;

  Ref<Button> enterButton;
  Ref<Label> enterCostText;
  Ref<Button> enterBonusButton;
  Ref<Label> enterBonusLeftTimeText;
  /// Says why the planet that is shown has no button.
  Ref<Node> noEntryObj;
  Ref<Label> noEntryText;
  Ref<Node> enterDungeonObj;
  Ref<Node> enterDungeonRedDot;
  Ref<Label> dungeonLeftCountText;
  Ref<Node> enterAdventureObj;
  Ref<Node> guideQuestView;

  Ref<Node> HUD_RightSide;
  Ref<Node> oneTimeEvnetContainerAnimator;
  Ref<Node> oneTimeEventButton;
  Ref<Node> oneTimePassButton;
  Ref<Node> freeCashButton;
  Ref<Node> adSkipButton;
  Ref<Node> adSkipButtonRedDot;
  Ref<Node> crystalEventButton;
  Ref<Node> crystalEventButtonRedDot;
  Ref<Node> crossPromotionButton;
  std::vector<Ref<LimitedPackageButton>> packageButtonList;

  Tween stageNameTween;
  int currentSelectedStage = 1;
  bool isPlanetLoading = false;
};

}  // namespace velkaro
