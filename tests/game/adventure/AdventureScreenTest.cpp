#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "engine/anim/Animator.h"
#include "game/adventure/AdventurePass.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/model/player/AdventurePassRecord.h"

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
    return popup.node.FindInChildren<Adventure_AdjustBannerAdsForPopup>()->rectTransform->margin.bottom;
  }

  static AdventurePassRecord& Pass() { return *GameRoot::UDS().GetAdventurePassRecord(); }
};

TEST_F(AdventureScreenTest, TheBannersFrameLiftsTheControlsOnceNoPopupIsOpen) {
  EnterMap();
  UI_Adventure& screen = Screen();
  ASSERT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->margin.bottom, UI_Adventure::GetBannerHieght());

  screen.HideBannerAdFrame(true);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->margin.bottom, 0);

  // A banner that comes while a popup is open waits for it to close.
  RootPopup& shop = Open("Btn_Shop", "PopupSpaceAdventure_Shop");
  screen.ShowBannerAdFrame();
  game.Wait(0.5f);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  shop.OnClickClose();
  game.Run("wait-gone PopupSpaceAdventure_Shop\n wait 0.2");
  EXPECT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->margin.bottom, UI_Adventure::GetBannerHieght());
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
    const auto& rows = pass.passListContainer->Children();
    ASSERT_GT(std::ssize(rows), level);
    const float goldEnd = pass.passListView->passProgress->fill->Bounds().max.y;
    EXPECT_LT(goldEnd, rows[level - 1]->GetRect()->Bounds().min.y) << "level " << level;
    EXPECT_GT(goldEnd, rows[level]->GetRect()->Bounds().max.y) << "level " << level;
    game.Run("back\n wait-gone PopupSpaceAdventure_Pass");
  }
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
