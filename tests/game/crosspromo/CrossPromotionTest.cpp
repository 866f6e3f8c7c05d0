// The page of the maker's other games, in the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Art.h"
#include "game/crosspromo/PageCrossPromotion.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/keyed/CrossPromotionInfo.h"
#include "game/model/tables/keyed/Tables.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

// The lobby has to be ready before the page is added, and the second after it gives the page time
// to build its tiles. `page` is a borrowed pointer to the popup that the manager added, for use
// while it is open.
class CrossPromotionTest : public testing::Test {
 protected:
  CrossPromotionTest() {
    game.WaitForLobby();
    page = &PopupManager::Instance().Add<PageCrossPromotion>("PageCrossPromotion");
    game.Wait(1);
  }

  Driver game;
  PageCrossPromotion* page = nullptr;
};

TEST_F(CrossPromotionTest, ShowsEveryOtherGameWithItsPicturesAndItsWords) {
  const auto& games = *Halvorn::Tables::Instance()->GetTable<Halvorn::CrossPromotionInfo>();
  // The table also lists this game, which gets no tile: ten rows would make nine tiles.
  EXPECT_EQ(page->Tiles().size(), games.DataList.size() - 1);
  EXPECT_FALSE(game.IsThere("Btn_Velkaro"));
  // Goes through every row, this game's own included, so each needs both pictures and a blurb
  // under its campaign name.
  for (const Halvorn::CrossPromotionInfoData& row : games.DataList) {
    EXPECT_TRUE(FindArt(fmt::format("CrossPromotion/{}", row.icon))) << row.name;
    EXPECT_TRUE(FindArt(fmt::format("CrossPromotion/{}", row.img))) << row.name;
    EXPECT_TRUE(Platform::Get().GetLocalization().Has("CrossPromotion/Blurb_" + row.campaign_name)) << row.name;
  }
  for (const Ref<CrossPromotionComponent>& tile : page->Tiles()) {
    EXPECT_THAT(tile->Url(), testing::EndsWith("?af_xp=custom&pid=Cross_Promotion&c=velkaro"));
  }
}

TEST_F(CrossPromotionTest, TheLinkCarriesTheCampaignEvenWhenItIsEmpty) {
  // The first two arguments are joined by a slash and the third follows `c=`. An empty campaign
  // leaves `c=` in place with nothing after it.
  EXPECT_EQ(CrossPromotionComponent::GenerateUserInviteLink("https://games.example/a", "b", "c"),
            "https://games.example/a/b?af_xp=custom&pid=Cross_Promotion&c=c");
  EXPECT_EQ(CrossPromotionComponent::GenerateUserInviteLink("https://games.example/a", "b", ""),
            "https://games.example/a/b?af_xp=custom&pid=Cross_Promotion&c=");
}

}  // namespace
}  // namespace velkaro
