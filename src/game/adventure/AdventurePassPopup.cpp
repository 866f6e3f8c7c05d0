/*
 * Runs the season's pass popup: Start fills the prices, preview icons, level rows and quest rows
 * once, and later changes are shown through UpdatePassList and UpdateUI, which read the record
 * afresh. The popup keeps no copy of the level, points or tier, so a change to them has to be
 * followed by one of those calls. Buying a tier runs from OnClickShowBuyPass through
 * OnClickPurchase to the store, whose callback changes the record, saves it and then refreshes the
 * view. A pass must exist throughout, since Pass() throws without one.
 */
#include "game/adventure/AdventurePassPopup.h"

#include <array>

#include "engine/anim/Animator.h"
#include "game/adventure/AdventureFrame.h"
#include "game/adventure/AdventurePassRules.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/Adventure_PassList.h"
#include "game/adventure/Item_AdventurePassQuest.h"
#include "game/model/GameRoot.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/model/tables/PassData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/TabGroup.h"

namespace velkaro {
namespace {

using enum E_PassPurchaseType;

constexpr int kElitePass = 902001;
constexpr int kMasterPass = 902002;
constexpr int kMasterUpgrade = 902003;
// Start writes one Elite tile and two Master tiles for each entry, with a fixed offset of 3, so
// the count here must match the 3 and 6 tiles that the template builds.
constexpr std::array kPreviewLevels{10, 30, 50};

AdventurePassRecord& Pass() { return adventure::CurrentPass(); }

}  // namespace

AdventurePassPopup* AdventurePassPopup::Opened() {
  return dynamic_cast<AdventurePassPopup*>(PopupManager::Instance().GetPopup(kKey));
}

void AdventurePassPopup::Start() {
  RootPopup::Start();
  adventure::PlayOwnTune(*this, "bgm_adventure_pass");
  tabs->SetOnClickTabListener(Bind(*this, &AdventurePassPopup::OnClickTabMenu));
  OnClickTabMenu(0);
  Every(1, [this] { CheckLeftTime(); });

  const auto price = [](Ref<Shop_Price_Info>& info, int index) {
    // A store row that is not found leaves its price label as it was built.
    if (const StoreData* row = StoreData::StoreDataMap.Find(index)) info->SetPrice(*row);
  };
  price(elitePassPriceInfo, kElitePass);
  price(masterPassPriceInfo, kMasterPass);
  price(masterPassDiscountInfo, kMasterUpgrade);
  price(masterPassDiscountOriginInfo, kMasterPass);
  for (int i = 0; i < std::ssize(kPreviewLevels); ++i) {
    const PassData* row = adventure::PassRowOfLevel(kPreviewLevels[i]);
    if (!row) continue;
    // Master includes the Elite track, so its tiles show the Master rewards first and the Elite
    // ones after them: level 30 (i = 1) fills Elite tile 1 and Master tiles 1 and 4.
    elitePassRewards.at(i)->SetItem(row->reward_e);
    masterPassRewards.at(i)->SetItem(row->reward_m);
    masterPassRewards.at(i + 3)->SetItem(row->reward_e);
  }
  ShowRows();
  for (const AdventureQuestData* quest : Const::GetAdventureQuestDatas(E_AdventureQuestCategory::PASS)) {
    Item_AdventurePassQuest::Describe(quest->index)
        .AddTo(*passQuestContainer)
        .Get<Item_AdventurePassQuest>()
        .UpdateSlot(*quest);
  }
  UpdateUI();
}

void AdventurePassPopup::ShowRows() {
  std::vector<PassData> rows;
  for (const PassData* row : Const::GetPassDatas()) rows.push_back(*row);
  passListView->SetDataSource(std::move(rows));
  passListView->UpdatePassProgress();
  // The level before the first free reward still waiting, or before the level reached, stands in the middle.
  const int level = Pass().Level;
  // With level 7 reached and free rewards 1 to 4 taken, the loop stops at 5 and the view centres
  // on 4. With all seven taken, target stays 7 and the view centres on 6. A target below 3 asks
  // for no centring.
  int target = level;
  for (int l = 1; l <= level; ++l) {
    if (adventure::PassRowOfLevel(l) && !IsListed(Pass().RecievedRewards_N, l)) {
      target = l;
      break;
    }
  }
  if (target >= 3) passListView->CentreOnLevel(target - 1);
  passListView->UpdateVisibleItems();
}

void AdventurePassPopup::UpdateUI() {
  const AdventurePassRecord& pass = Pass();
  passLevelText->SetText(fmt::format("{}", pass.Level));
  passLevelProgress->SetValue(static_cast<float>(pass.Exp) / AdventurePassRecord::kExpPerLevel);
  passLevelProgressText->SetText(fmt::format("{}/100", pass.Exp));
  // Owning Master lights the Elite parts as well, which relies on the tiers being ordered Free,
  // Elite, Master.
  for (const Ref<Node>& part : elitePassOnOffObjs) part->SetActive(pass.PassPurchaseType >= Elite);
  for (const Ref<Node>& part : masterPassOnOffObjs) part->SetActive(pass.PassPurchaseType == Master);
  CheckLeftTime();
}

void AdventurePassPopup::CheckLeftTime() {
  leftTimeText->SetText(adventure::LeftTimeText(Pass().EndDate - TimeSystem::GetCurTime()));
}

// For changes to the record while the popup is open. Unlike ShowRows, it sets no new data source
// and does not ask to centre on a level.
void AdventurePassPopup::UpdatePassList() {
  passListView->ForceUpdate();
  passListView->UpdatePassProgress();
  UpdateUI();
}

void AdventurePassPopup::OnClickTabMenu(int menuIndex) {
  rewardFragment->SetActive(menuIndex == 0);
  questFragment->SetActive(menuIndex == 1);
}

void AdventurePassPopup::OnClickShowBuyPass() {
  const E_PassPurchaseType tier = Pass().PassPurchaseType;
  // A Free player is offered Elite and Master, an Elite player only the upgrade. A Master player
  // has nothing left to buy, so the card is not brought in.
  elitePassPurchaseBtn->SetActive(tier == Free);
  masterPassPurchaseBtn->SetActive(tier == Free);
  masterPassDiscountBtn->SetActive(tier == Elite);
  if (tier != Master) buyCardAnimator->Play("BuyCard_Show");
}

void AdventurePassPopup::OnClickHideBuyPass() {
  if (buyCard->IsActiveSelf()) buyCardAnimator->Play("BuyCard_Hide");
}

void AdventurePassPopup::OnClickPurchase(int type) {
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::oth_prod;
  // The tier held at the time of the click is captured by the callback, which overwrites the
  // record's tier before it decides on the bonus levels.
  const E_PassPurchaseType held = Pass().PassPurchaseType;
  if ((type == 0 && held != Free) || (type != 0 && held == Master)) return;
  const int index = type == 0 ? kElitePass : type == 1 ? kMasterPass : kMasterUpgrade;
  const StoreData* row = StoreData::StoreDataMap.Find(index);
  if (!row) return;
  GameRoot::UDS().Purchase(
      *row, {.purchaseResultCallback =
                 Bind(*this,
                      [this, type, held](bool success) {
                        if (!success) return;
                        AdventurePassRecord& pass = Pass();
                        pass.PassPurchaseType = type == 0 ? Elite : Master;
                        // Only the first tier bought adds levels: Free at level 12 goes to 22 with
                        // either tier, while a later upgrade from Elite leaves the level alone.
                        if (held == Free) pass.Level += kBonusLevels;
                        GameRoot::UDS().Save(true);
                        PopupManager::Instance().ShowAlert(
                            Term(type == 0 ? "AlertMsg/Msg_Elite_Pass_Purchase" : "AlertMsg/Msg_Master_Pass_Purchase"),
                            Bind(*this, &AdventurePassPopup::OnClickHideBuyPass));
                        UpdatePassList();
                      }),
             .showPurchaseRewardPopup = false});
}

}  // namespace velkaro
