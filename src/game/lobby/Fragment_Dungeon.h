#pragma once

#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdButton;
class HUD_Top;
class IconItem;

/// The page of the spider's dungeon. A key enters its current floor, or skips straight to the pay of the floor before;
/// once a day an ad gives more keys.
class Fragment_Dungeon final : public RootPopup {
 public:
  static void Build(Node& root);

  void OnClickEnterDungeon() { EnterDungeon(false); }
  void EnterDungeon(bool isFree);
  void OnClickAd();
  void OnClickSkip();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  ui::Element Rewards();
  ui::Element Buttons();

  void CheckButton();
  void SkipDungeon();
  static void LoadScene();

  Ref<HUD_Top> topHUD;
  Ref<Label> dungeonTitleText;
  Ref<Label> dungeonStageText;
  Ref<Button> enterButton;
  Ref<Label> enterButtonTitleText;
  Ref<Label> enterButtonText;
  Ref<Node> enterButtonRedDot;
  Ref<AdButton> adsButton;
  Ref<Button> skipButton;
  Ref<IconItem> reward;
  Ref<IconItem> firstClearReward;
  Ref<IconItem> oneTimeReward;
  bool hasEntered = false;
};

}  // namespace velkaro
