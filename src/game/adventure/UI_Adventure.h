#pragma once

#include <vector>

#include "engine/input/MoveStick.h"
#include "engine/task/Task.h"
#include "game/adventure/Adventure_MiniMap.h"
#include "game/adventure/Adventure_ObjectInfo.h"
#include "game/adventure/Adventure_ObjectProgressInfo.h"
#include "game/adventure/Adventure_Tutorial.h"
#include "game/lobby/HUD_Top.h"

namespace velkaro {

class RootPopup;

/// The screen over the adventure map: the currencies, the radar, the running explorations, the label of the object
/// in reach and the buttons of the season. On the first visit it walks the player through the mode.
class UI_Adventure final : public Component {
 public:
  /// How close the ship must be for an object's label to open.
  static float ReachOf(E_AdventureObjectType type);

  Ref<HUD_Top> topHUD;
  Ref<Adventure_MiniMap> miniMap;
  Ref<Node> adventureTutorialContainer;
  Ref<Adventure_Tutorial> adventureTutorial;
  Ref<Adventure_ObjectInfo> objInfo;
  std::vector<Ref<Adventure_ObjectProgressInfo>> objectProgressInfoList;
  std::vector<Ref<Node>> needHideObjBeforeTutorial;
  Ref<Node> passStarParticle;
  Ref<MoveStick> moveStick;
  /// The buttons of screens that the game may not have.
  Ref<Node> questButton;
  Ref<Node> passButton;
  Ref<Node> shopButton;
  Ref<Node> stationButton;
  Ref<Node> exitButton;
  /// Holds the frame drawn around the banner ad, `bannerFrame`, made when the banner first shows.
  Ref<Node> bannerArea;
  Ref<Node> bannerFrame;
  /// The screen's controls, whose lower edge stands above the banner's frame while it shows.
  Ref<RectTransform> hudAreaRt;

  void Init();
  void CheckObjectProgress();
  void OnClickSpaceQuest();
  void OnClickPass();
  void OnClickShop();
  void OnClickStation();
  void OnClickExit();
  void ShowPassStarParticle(Action cb);
  void OnPassStarParticleFinished();
  void CheckNearstObject();
  void CheckResetDate();
  bool IsFirstEnterTutorial() const { return isFirstEnterTutorial; }

  // --- The banner ---
  /// The room that the banner's frame takes at the bottom of the screen's safe area.
  static float GetBannerHieght();
  /// Once no popup is open.
  Task<> ShowBannerAdFrame();
  void HideBannerAdFrame(bool withBottomArea);

  // --- The first visit ---
  void CheckTutorial();
  void ShowTurotial(int start, int end, int tutorialIdx, Ref<Node> targetObj, Action onComplete);
  /// Done once the lines are read and the target, if any, is tapped.
  Task<> ShowTutorialAsync(int start, int end, Ref<Node> targetObj);
  void ChangeTutorialParent(Node& newParent);
  void LoadArrowForTutorial(Node& target);

 private:
  void Start() override;
  void OnDestroy() override;
  void OpenScreen(const char* key);
  void ShowMoveGuide();
  void ArriveAtFirstTarget();
  // The walk through the object's info and the station, one awaited step after another.
  Task<> StartFirstTutorialSequence();
  Task<> WaitForPopup(const char* key);
  Task<> WaitForAdventureViewPopup();
  Task<> ShowStartButtonTutorial(Ref<RootPopup> infoPopup);
  /// Gives the box back to `tutorialParent` once the skip button is tapped.
  Task<> ShowSkipButtonTutorial(Ref<RootPopup> infoPopup, Ref<Node> tutorialParent);
  Task<> ShowStationButtonTutorial();
  Task<> WaitForEquipPopup();
  Task<> ShowEquipPopupTutorials();
  Task<> ShowUpgradeButtonTutorial(Ref<RootPopup> equipPopup);
  Task<> ShowBackButtonTutorial(Ref<RootPopup> equipPopup, Ref<Node> tutorialParent);
  void ShowFinalTutorial();
  /// Gives the dialogue box back to the screen if a popup that holds it is about to go.
  void RescueTutorialBox();
  /// Moves the dialogue box into `popup`, which hands it back should it go first, and says where the box was.
  Ref<Node> LendTutorialTo(RootPopup& popup);
  void EndTutorialLocks();

  Ref<SpaceShip> ship;
  /// Where the ship stood at the last look for the nearest object.
  Vec2 shipLastSeenAt;
  bool isFirstEnterTutorial = false;
  bool isShowNewDayAlert = false;
  Ref<Node> arrowForTutorialObj;
  Action onPassStarParticleFinished;
  Ref<Node> tutorialHome;
};

}  // namespace velkaro
