#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/adventure/AdventureObject.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/PriceButton.h"

namespace velkaro {

/// Everything done with one object of the map: an exploration is started, hurried with tickets and claimed; a planet
/// or a boss is fought in a run, retried after an ad once a day, and claimed once won.
class AdventureObjectInfoPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<Node> infoContainer;
  Ref<Node> rewardContainer;
  Ref<Node> leftCountContainer;
  Ref<Label> leftCountText;
  Ref<Node> needTimeContainer;
  Ref<Label> needTimeText;
  Ref<Node> tryCountContainer;
  Ref<Label> tryCountText;
  Ref<Node> levelContainer;
  std::vector<Ref<Node>> levelList;
  Ref<Node> fixedRewardContainer;
  Ref<Node> randomRewardContainer;
  Ref<PriceButton> startButton;
  Ref<Node> rewardButton;
  Ref<Node> skipButton;
  Ref<Label> skipButtonText;
  Ref<AdButton> retryButton;
  Ref<Node> progressContainer;
  Ref<Slider> progress;
  Ref<Label> progressText;
  Ref<Node> progressDoneText;
  Ref<Node> progressIngText;
  Ref<Animator> diggerAnimator;
  Ref<Node> bossEnterCondition;
  Ref<Node> bossWarning;
  Ref<Node> bossHpContainer;
  Ref<Slider> bossHp;
  Ref<Label> bossHpText;
  Ref<Node> clear;
  Ref<Node> fail;
  Ref<Label> leftTimeText;
  /// The time to the daily reset, which only planets and bosses wait for.
  Ref<Node> resetTimeRow;
  /// Hold the object's picture, `infoContainer` and the buttons. When an exploration under way turns to CLEAR, the
  /// picture takes the room of the rows and bar that go, and the buttons keep theirs.
  Ref<RectTransform> pictureRoom;
  Ref<RectTransform> infoRoom;
  Ref<RectTransform> actionRoom;
  Ref<Label> nameText;
  Ref<Label> codeText;
  Ref<Image> objectImage;
  std::vector<Ref<Node>> buttons;

  void SetTargetObj(AdventureObject& obj);
  AdventureObject* GetTargetObj() const { return targetObj.Get(); }
  void OnClickStart();
  void OnClickRetry();
  Task<> OnClickSkip();
  void OnClickReward();
  void UpdateUI();
  void UpdateMyTicketCount();

 private:
  void Awake() override;
  void InitRewardItems();
  void CheckProgressAndTime();
  Task<> CheckButtons();
  bool IsRun() const;
  void ShowButtons(bool start, bool claim, bool skip);
  void ShowRunView();
  void ShowObjectView();
  /// Greys Start while its tap could only refuse.
  void UpdateStartLook();
  /// Records the entry, then starts the run for a planet or a boss.
  void Enter();

  Ref<AdventureObject> targetObj;
  /// The running exploration's view is on show.
  bool showsExploring = false;
};

}  // namespace velkaro
