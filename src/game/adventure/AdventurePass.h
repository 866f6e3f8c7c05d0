#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/model/enums/AdventureEnums.h"
#include "game/model/tables/PassData.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/RecycleScrollView.h"

namespace velkaro {

struct AdventurePassRecord;
struct AdventureQuestData;
class Animator;
class IconItem;
class Shop_Price_Info;
class TabGroup;

/// How a click on the free track takes its rewards when some of them are paid for with an ad.
VELKARO_ENUM(E_PassRewardRecieveType, ALL = 0, WITH_AD, BEFORE_AD);

namespace adventure {

/// The lowest reached level whose free reward needs an ad and is not taken, or -1.
int FirstOpenAdLevel(const AdventurePassRecord& pass, int above = 0);
/// Takes what `mode` allows of the reached levels, and says which reward rows they were.
std::vector<int> TakePassRewards(AdventurePassRecord& pass, E_PassRewardRecieveType mode);
/// Something reached is waiting to be taken.
bool HasPassReward(const AdventurePassRecord& pass);
/// The dark share of the pass's gauge, from its bottom: the rows below the level reached.
float PassGaugeShare(int level, int rows);

}  // namespace adventure

/// One track's reward of a pass level.
class Item_AdventurePassReward final : public Component {
 public:
  Ref<IconItem> rewardIcon;
  Ref<Node> lockIcon;
  Ref<Node> activeEff;
  Ref<Node> redDot;
  Ref<Node> clear;
  Ref<Node> adIcon;
  Ref<Node> adSkipTicketIcon;

  void SetData(E_PassPurchaseType purchaseType, const PassData& data,
               std::function<void(Item_AdventurePassReward&)> cb);
  const PassData* GetPassData() const { return passData; }
  E_PassPurchaseType GetPassPurchaseType() const { return passPurchaseType; }
  void OnClick();

 private:
  const PassData* passData = nullptr;
  E_PassPurchaseType passPurchaseType = E_PassPurchaseType::Free;
  std::function<void(Item_AdventurePassReward&)> onClick;
};

/// One level of the pass, with its three tracks: a slot of the recycled list.
class Item_AdventurePass final : public RecyclableScrollSlot<PassData> {
 public:
  Ref<Label> levelText;
  Ref<Item_AdventurePassReward> rewardN;
  Ref<Item_AdventurePassReward> rewardE;
  Ref<Item_AdventurePassReward> rewardM;
  /// The row's level disc, which lies in the list's layer over the gauge, and comes and goes with the row.
  Ref<Node> disc;

  float Width() const override;
  float Height() const override;
  /// The list's click is not used: each cell takes its own taps.
  void UpdateSlot(const PassData& data, std::function<void(const PassData&)> onClick) override;
  void OnClickRewardIcon(Item_AdventurePassReward& clickedReward);
  void RecieveReward(E_PassRewardRecieveType recieveType);
  const PassData* GetPassData() const { return passData; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const PassData* passData = nullptr;
};

/// The pass's levels, recycled through a few rows, with the gauge that runs down their discs. The rows lie in a layer
/// under the gauge, and their discs in one over it.
class Adventure_PassList final : public RecycleScrollView<PassData> {
 public:
  using RecycleScrollView::RecycleScrollView;

  Ref<Slider> passProgress;
  Ref<Node> discContainer;

  void UpdatePassProgress();
  /// Brings the level's row to the middle of the view, as near as the ends allow.
  void CentreOnLevel(int level);

 private:
  void SetItemPosition(RectTransform& slot, int index) const override;
};

/// A pass quest: daily or for the season, paying pass points.
class Item_AdventurePassQuest final : public Component {
 public:
  Ref<Node> daiilyContainer;
  Ref<Node> specialContainer;
  Ref<Node> clearContainer;
  Ref<Label> titleDaily;
  Ref<Label> countDaily;
  Ref<Label> pointDaily;
  /// Off for a quest that counts by playing on, which has nowhere to fly to.
  Ref<Node> rowButton;

  void UpdateSlot(const AdventureQuestData& data);
  void OnClick();
  void MoveToTarget();

 private:
  const AdventureQuestData* questData = nullptr;
};

/// The season's pass: its levels on three tracks, the tiers for sale, and the quests that fill it.
class AdventurePassPopup final : public RootPopup {
 public:
  static void Build(Node& root);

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

/// The dot on the screen's pass button.
class Adventure_PassButton final : public Component {
 public:
  Ref<Node> redDot;

  void CheckRedDot();

 private:
  void Start() override;
};

}  // namespace velkaro
