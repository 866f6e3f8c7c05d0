#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Adventure_PassList;
class Animator;
class IconItem;
class Shop_Price_Info;
class TabGroup;

/// The season's pass: its levels on three tracks, the tiers for sale, and the quests that fill it.
class AdventurePassPopup final : public RootPopup {
 public:
  static constexpr const char* kKey = "PopupSpaceAdventure_Pass";
  /// The levels that the first tier bought adds at once, over the top level too.
  static constexpr int kBonusLevels = 10;

  static void Build(Node& root);
  /// The pass while it is open, or null.
  static AdventurePassPopup* Opened();

  Ref<TabGroup> tabs;
  Ref<Node> rewardFragment;
  Ref<Node> questFragment;
  Ref<Adventure_PassList> passListView;
  Ref<Node> passQuestContainer;
  Ref<Node> buyCard;
  /// Plays "BuyCard_Show" and "BuyCard_Hide".
  Ref<Animator> buyCardAnimator;
  Ref<Node> elitePassPurchaseBtn;
  Ref<Node> masterPassPurchaseBtn;
  Ref<Node> masterPassDiscountBtn;
  Ref<Shop_Price_Info> elitePassPriceInfo;
  Ref<Shop_Price_Info> masterPassPriceInfo;
  Ref<Shop_Price_Info> masterPassDiscountInfo;
  /// The Master pass's own price, struck through above the upgrade's.
  Ref<Shop_Price_Info> masterPassDiscountOriginInfo;
  std::vector<Ref<IconItem>> elitePassRewards;
  std::vector<Ref<IconItem>> masterPassRewards;
  std::vector<Ref<Node>> elitePassOnOffObjs;
  std::vector<Ref<Node>> masterPassOnOffObjs;
  Ref<Label> passLevelText;
  Ref<Slider> passLevelProgress;
  Ref<Label> passLevelProgressText;
  Ref<Label> leftTimeText;

  void UpdateUI();
  void CheckLeftTime();
  void UpdatePassList();
  void OnClickTabMenu(int menuIndex);
  void OnClickShowBuyPass();
  void OnClickHideBuyPass();
  void OnClickPurchase(int type);

 private:
  void Start() override;
  void ShowRows();
};

}  // namespace velkaro
