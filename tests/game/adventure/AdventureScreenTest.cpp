#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "engine/anim/Animator.h"
#include "game/adventure/AdventurePass.h"
#include "game/adventure/AdventureSkills.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/rules/TableQueries.h"

namespace velkaro {
namespace {

class AdventureScreenTest : public AdventureTest {
 protected:
  template <class T = RootPopup>
  T& Open(const char* button, const char* key) {
    game.Run(fmt::format("wait-tap {}\n wait-for {}\n wait 1", button, key));
    return dynamic_cast<T&>(*PopupManager::Instance().GetPopup(key));
  }

  static float PopupLift(const RootPopup& popup) {
    return popup.node.FindInChildren<Adventure_AdjustBannerAdsForPopup>()->rectTransform->Margin().bottom;
  }

  static AdventurePassRecord& Pass() { return *GameRoot::UDS().GetAdventurePassRecord(); }
};

TEST_F(AdventureScreenTest, TheBannersFrameLiftsTheControlsOnceNoPopupIsOpen) {
  EnterMap();
  UI_Adventure& screen = Screen();
  ASSERT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, UI_Adventure::GetBannerHieght());

  screen.HideBannerAdFrame(true);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, 0);

  // A banner that comes while a popup is open waits for it to close.
  RootPopup& shop = Open("Btn_Shop", "PopupSpaceAdventure_Shop");
  screen.ShowBannerAdFrame();
  game.Wait(0.5f);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  shop.OnClickClose();
  game.Run("wait-gone PopupSpaceAdventure_Shop\n wait 0.2");
  EXPECT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, UI_Adventure::GetBannerHieght());
}

TEST_F(AdventureScreenTest, APopupsBottomAreaStandsAboveTheBannerOnlyWhenThereIsOne) {
  EnterMap();
  const float bare = PopupLift(Open("Btn_Shop", "PopupSpaceAdventure_Shop"));
  EXPECT_GT(Adventure_AdjustBannerAdsForPopup::BannerHeight(), 0);
  game.Run("back\n wait-gone PopupSpaceAdventure_Shop");
  // Offline there is no banner to make room for.
  game.Run("offline");
  const float offline = PopupLift(Open("Btn_Pass", "PopupSpaceAdventure_Pass"));
  game.Run("back\n wait-gone PopupSpaceAdventure_Pass\n online");
  const float online = PopupLift(Open("Btn_Pass", "PopupSpaceAdventure_Pass"));
  EXPECT_FLOAT_EQ(online - offline, Adventure_AdjustBannerAdsForPopup::BannerHeight());
  EXPECT_FLOAT_EQ(bare, online);
}

// The gold runs down the discs to the gap between the level reached and the next one, and scrolls with them.
TEST_F(AdventureScreenTest, ThePassGaugeEndsBetweenTheLevelReachedAndTheNext) {
  EnterMap();
  for (const int level : {1, 3}) {
    Pass().Level = level;
    auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
    const auto& rows = pass.passListView->GetSlotList();
    ASSERT_GT(std::ssize(rows), level);
    const float goldEnd = pass.passListView->passProgress->fill->Bounds().max.y;
    EXPECT_LT(goldEnd, rows[level - 1]->GetRect()->Bounds().min.y) << "level " << level;
    EXPECT_GT(goldEnd, rows[level]->GetRect()->Bounds().max.y) << "level " << level;
    game.Run("back\n wait-gone PopupSpaceAdventure_Pass");
  }
}

// A few rows stand for all the levels: each shows the level it is handed, with its disc beside it, and the rows out
// of use take their discs with them. The pass opens on the level before the first free reward still waiting.
TEST_F(AdventureScreenTest, ThePassBuildsOnlyTheRowsInViewAndHandsThemOnAsItScrolls) {
  EnterMap();
  const auto levels = std::ssize(Const::GetPassDatas());
  for (int level = 1; level < 20; ++level) Pass().RecievedRewards_N.push_back(level);
  Pass().Level = 30;
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  Adventure_PassList& list = *pass.passListView;
  auto& scroll = list.node.Get<ScrollView>();
  ASSERT_LT(std::ssize(list.GetSlotList()), levels / 3);

  const auto rowOf = [&](int level) -> Node* {
    for (const Ref<Node>& slot : list.GetSlotList()) {
      const PassData* data = slot->Get<Item_AdventurePass>().GetPassData();
      if (slot->IsActive() && data && data->level == level) return slot.Get();
    }
    return nullptr;
  };
  const auto expectWhole = [&](const char* when) {
    for (const Ref<Node>& slot : list.GetSlotList()) {
      const auto& row = slot->Get<Item_AdventurePass>();
      ASSERT_EQ(row.disc->IsActive(), slot->IsActive()) << when;
      if (!slot->IsActive()) continue;
      EXPECT_EQ(row.levelText->Text(), fmt::format("{}", row.GetPassData()->level)) << when;
      EXPECT_FLOAT_EQ(row.disc->GetRect()->Bounds().Center().y, slot->GetRect()->Bounds().Center().y) << when;
    }
  };

  Node* middle = rowOf(19);
  ASSERT_TRUE(middle) << "the pass opened at " << scroll.Offset();
  const Rect view = list.node.GetRect()->Bounds();
  const Rect row = middle->GetRect()->Bounds();
  EXPECT_TRUE(row.min.y > view.min.y && row.max.y < view.max.y) << "the pass opened at " << scroll.Offset();
  expectWhole("on opening");

  scroll.SetOffset(scroll.MaxOffset());
  game.Wait(0.2f);
  Node* last = rowOf(static_cast<int>(levels));
  ASSERT_TRUE(last);
  expectWhole("at the end");
  // A row handed on takes the taps of its new level.
  last->Get<Item_AdventurePass>().rewardN->OnClick();
  game.Run(fmt::format("expect-text Reach pass level {}", levels));
}

// Buying the Elite pass says so, shows the tier on the pass, and the Elite rewards of the levels reached, ten more
// with the purchase, are there to claim at once.
TEST_F(AdventureScreenTest, ABoughtElitePassShowsOnThePassAndItsRewardsAreClaimable) {
  EnterMap();
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  ASSERT_FALSE(pass.elitePassOnOffObjs.empty());
  for (const Ref<Node>& part : pass.elitePassOnOffObjs) EXPECT_FALSE(part->IsActive());
  game.Run("tap Btn_ShowBuyPass\n wait 0.5\n tap Btn_BuyElite\n wait-for PopupAlert");
  EXPECT_EQ(Pass().PassPurchaseType, E_PassPurchaseType::Elite);
  EXPECT_EQ(Pass().Level, 11);
  game.Run("tap Btn_Positive\n wait-gone PopupAlert\n wait 0.5");
  EXPECT_FALSE(pass.buyCard->IsActive());
  for (const Ref<Node>& part : pass.elitePassOnOffObjs) EXPECT_TRUE(part->IsActive());
  for (const Ref<Node>& part : pass.masterPassOnOffObjs) EXPECT_FALSE(part->IsActive());

  const Item_AdventurePass& first = pass.passListView->GetSlotList().front()->Get<Item_AdventurePass>();
  ASSERT_EQ(first.GetPassData()->level, 1);
  EXPECT_FALSE(first.rewardE->lockIcon->IsActive());
  EXPECT_TRUE(first.rewardE->redDot->IsActive());
  EXPECT_TRUE(first.rewardE->activeEff->IsActive());
  EXPECT_TRUE(first.rewardM->lockIcon->IsActive());
  game.Run("tap Btn_PassElite\n wait-for PopupRewardReceive");
  EXPECT_EQ(std::ssize(Pass().RecievedRewards_E), 11);
  EXPECT_TRUE(first.rewardE->clear->IsActive());
}

// The list of ship skills names the level of the next one, and the glow on its row takes no room, so that the rows
// stand as close as their panels.
TEST_F(AdventureScreenTest, TheSkillListNamesTheNextLevelAndItsRowsStandClose) {
  EnterMap();
  game.Run("wait-tap Btn_Station\n wait-for PopupSpaceAdventure_Equip\n wait 1");
  auto& list = Open<AdventureSkillListPopup>("Btn_SkillInfo", "PopupSpaceAdventure_SkillList");
  EXPECT_EQ(list.nextLevelText->PlainText(), "2");
  const auto& rows = list.listItemContainer->Children();
  ASSERT_GE(std::ssize(rows), 3);
  const Rect first = rows[0]->GetRect()->Bounds();
  const Rect next = rows[1]->GetRect()->Bounds();
  ASSERT_TRUE(rows[1]->Get<Adventure_SpaceShipSkillListItem>().glowEffect->IsActive());
  EXPECT_NEAR(next.Height(), first.Height(), 1);
  EXPECT_LT(first.min.y - next.max.y, 20);
}

TEST_F(AdventureScreenTest, TheBuyCardOffersWhatTheTierLacksAndComesAndGoesByItsClips) {
  EnterMap();
  using enum E_PassPurchaseType;
  struct Case {
    E_PassPurchaseType tier;
    bool card, elite, master, upgrade;
  };
  for (const Case& c : {Case{Free, true, true, true, false}, Case{Elite, true, false, false, true},
                        Case{Master, false, false, false, false}}) {
    Pass().PassPurchaseType = c.tier;
    auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
    pass.OnClickShowBuyPass();
    game.Wait(0.5f);
    const std::string tier = EnumName(c.tier);
    ASSERT_EQ(pass.buyCard->IsActive(), c.card) << tier;
    EXPECT_EQ(pass.elitePassPurchaseBtn->IsActiveSelf(), c.elite) << tier;
    EXPECT_EQ(pass.masterPassPurchaseBtn->IsActiveSelf(), c.master) << tier;
    EXPECT_EQ(pass.masterPassDiscountBtn->IsActiveSelf(), c.upgrade) << tier;
    if (c.card) {
      EXPECT_EQ(pass.buyCardAnimator->CurrentClip(), "BuyCard_Show");
      game.Run("tap Btn_HideBuyPass\n wait 0.5");
      EXPECT_EQ(pass.buyCardAnimator->CurrentClip(), "BuyCard_Hide");
      EXPECT_FALSE(pass.buyCard->IsActive()) << tier;
    }
    game.Run("back\n wait-gone PopupSpaceAdventure_Pass");
  }
}

}  // namespace
}  // namespace velkaro
