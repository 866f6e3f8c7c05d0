/*
 * Runs the offers around the shop from the lobby, including limited packages, guide quests,
 * mining, the update reward and the offerwall, and checks that they pay once, close by themselves
 * and survive failures. The fixture brings the game to the lobby; tests then set progress and
 * items by script, open a popup by script or through PopupManager, and compare the player's items
 * before and after. Some tests tap twice, restart, or make a service or a write fail at the moment
 * when a reward or a loading indicator could be left half done. A few call text, link and scroll
 * helpers directly.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "engine/scene/TemplateOverride.h"
#include "game/lobby/GuideQuestItem.h"
#include "game/lobby/GuideQuestPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/tables/QuestData.h"
#include "game/model/tables/StoreData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/FreeCashPopup.h"
#include "game/shop/LimitedPackagePopup.h"
#include "game/shop/MiningPopup.h"
#include "game/shop/OfferwallButton.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

constexpr int kGunnerPackage = 200001;

struct ShopOffersTest : testing::Test {
  ShopOffersTest() { game.WaitForLobby(); }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  static double Held(E_ItemType type) { return Player().GetItemCount(type).ToDouble(); }
  std::vector<std::string> Texts() const { return game.Dump(false)["texts"]; }

  Driver game;
};

TEST_F(ShopOffersTest, AnOfferThatRunsOutClosesThroughThePopupManager) {
  const StoreData& row = StoreData::StoreDataMap.at(kGunnerPackage);
  // Opening the package two hours ago less two seconds leaves about 2 s of its two hours. It must
  // still be open after 1 s and be closed after 5.
  Player().GetUD().PackageOpenDateMap[row.index] =
      TimeSystem::GetCurTime() - TimeSpan::FromHours(2) + TimeSpan::FromSeconds(2);
  PopupManager::Instance().Add<LimitedPackagePopup>("PopupLimitedPack_200001").SetData(row);
  game.Wait(1);
  EXPECT_FALSE(PopupManager::Instance().IsEmpty());
  game.Wait(4);
  EXPECT_TRUE(PopupManager::Instance().IsEmpty());
}

TEST_F(ShopOffersTest, AGuideQuestPaysOnlyWhileItIsTheCurrentOne) {
  game.Run("progress 0 1 5\n wait 1");
  PopupManager::Instance().ShowGuideQuestPopup();
  game.Wait(1);
  auto& popup = static_cast<GuideQuestPopup&>(*PopupManager::Instance().GetPopup("PopupGuideQuest"));
  // References to the rows are enough here, because the taps are called directly on them with no
  // frame between.
  GuideQuestItem& first = *popup.guideQuestItems.at(0);
  const double before = Held(E_ItemType::Coin_B);
  // Both taps land before the list has refreshed.
  first.OnClickClaimReward();
  first.OnClickClaimReward();
  EXPECT_EQ(Player().GetUD().GuideQuestRecord.Index, 2);
  EXPECT_EQ(Held(E_ItemType::Coin_B), before + 60);

  // The same when the mission after is done too, as standing at 1-5 does the third: the second tap finds it current
  // and complete, and must not pay it with the second's reward.
  Player().GetUD().GuideQuestRecord.Count = 2;
  GuideQuestItem& second = *popup.guideQuestItems.at(1);
  const double energy = Held(E_ItemType::Energy);
  // Two spins are the whole goal of the second mission, so the first tap pays 10 energy and moves
  // the index to 3. The second tap must leave both as they are.
  second.OnClickClaimReward();
  second.OnClickClaimReward();
  EXPECT_EQ(Player().GetUD().GuideQuestRecord.Index, 3);
  EXPECT_EQ(Held(E_ItemType::Energy), energy + 10);
}

TEST_F(ShopOffersTest, GuideQuestRowsCountAgainstTheirOwnGoals) {
  // The current mission is the slot machine's, with two spins to go; a later one asks for a planet weapon, held.
  game.Run("progress 0 1 5\n give PlanetWeapon_Volcano 1\n wait 1");
  Player().GetUD().GuideQuestRecord = {.Index = 2, .Count = 0};
  // The record was written straight into the player's data, so the popup is closed and opened
  // again to build its rows from it.
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().ShowGuideQuestPopup();
  game.Wait(1);
  EXPECT_THAT(Texts(), testing::Contains("0/2"));
  auto& popup = static_cast<GuideQuestPopup&>(*PopupManager::Instance().GetPopup("PopupGuideQuest"));
  // Tabs count from 0, so tab 1 is step 2. The weapon held gives 1/1 and the other row 0/5; a row
  // that borrowed the current mission's count or goal would show neither.
  for (const auto& [tab, count] : {std::pair{1, "1/1"}, {2, "0/5"}}) {
    popup.OnClickTabMenu(tab);
    game.Wait(1);
    EXPECT_THAT(Texts(), testing::Contains(count)) << "step " << tab + 1;
  }
}

TEST_F(ShopOffersTest, TheGuideListScrollsWithinItsEnds) {
  // Position 1 is the top and 0 the end. With 5 rows in a height of 600 the first row gives 1 and
  // the last, index 4, gives 0. Two rows leave no distance to scroll, so that case needs an answer
  // of its own.
  EXPECT_EQ(GuideQuestScrollPosition(0, 2, 600), 1) << "a list that fits stays at its top";
  EXPECT_EQ(GuideQuestScrollPosition(4, 5, 600), 0);
  EXPECT_EQ(GuideQuestScrollPosition(0, 5, 600), 1);
  const float middle = GuideQuestScrollPosition(2, 9, 600);
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 1);
}

TEST_F(ShopOffersTest, MiningPaysOnceAndIsSavedBeforeItIsShown) {
  game.Run("progress 0 2 2\n free-planet-coin\n skip-time 3\n wait 1");
  PopupManager::Instance().CloseAllPopup();
  auto& popup = PopupManager::Instance().Add<MiningPopup>("PopupMining");
  game.Wait(0.5f);
  const double before = Held(E_ItemType::Coin_A);
  popup.GetReward(5, true);
  const double paid = Held(E_ItemType::Coin_A) - before;
  // Called again on the same popup, as a quick second tap would do. The amount must not grow, and
  // with no wait before the dump the payment has to be in the save already.
  popup.GetReward(5, true);
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Held(E_ItemType::Coin_A), before + paid);
  EXPECT_EQ(game.Dump()["save"]["Inventory"]["2001"].get<double>(), before + paid);
}

TEST_F(ShopOffersTest, TheMiningRatioBadgeLeavesTheAdButtonsWordsClear) {
  game.Run("progress 0 2 2\n free-planet-coin\n skip-time 1\n wait 1");
  PopupManager::Instance().CloseAllPopup();
  auto& popup = PopupManager::Instance().Add<MiningPopup>("PopupMining");
  game.Wait(1);
  Node& button = popup.rewardAdBtn->node;
  const std::vector<Label*> labels = button.AllInChildren<Label>();
  const auto words = std::ranges::find(labels, "Collect x5", &Label::Text);
  // Stops here if the button has no such label, since the iterator is dereferenced below.
  ASSERT_NE(words, labels.end());
  // The badge is the parent of the ratio text, so its bounds cover the whole plate and not just
  // the letters.
  const Rect badge = popup.rewardAmountRatioText->node.Parent()->GetRect()->Bounds();
  EXPECT_FALSE(badge.Overlaps((*words)->node.GetRect()->Bounds()));
  for (const Ref<Label>& amount : {popup.rewardStarCoinAmountx5Text, popup.rewardPlanetCoinAmountText}) {
    EXPECT_FALSE(badge.Overlaps(amount->node.GetRect()->Bounds())) << amount->Text();
  }
  EXPECT_TRUE(badge.Overlaps(button.GetRect()->Bounds())) << "it still sits on the button";
}

TEST_F(ShopOffersTest, TheFreeCrystalsGiftSitsOnItsBannerAndCoversNoWord) {
  game.Run("progress 0 4 3\n give Crystal 300\n wait 2\n tap Btn_HUD_Shop\n wait 1.5");
  const std::vector<Node*> gifts = game.FindAll("Fragment_Shop/FreeCashDailyReward");
  ASSERT_EQ(gifts.size(), 1u);
  const Rect gift = gifts[0]->GetRect()->Bounds();
  EXPECT_TRUE(gift.Overlaps(game.FindAll("Btn_FreeCash").at(0)->GetRect()->Bounds())) << "it still sits on its banner";
  int words = 0;
  for (const Label* label : PopupManager::Instance().GetPopup("Fragment_Shop")->node.AllInChildren<Label>()) {
    // Hidden and empty labels cover nothing that can be read, and the gift's own words always lie
    // on the gift, so counting them would fail the test for no reason.
    if (!label->IsLive() || label->Text().empty() || label->node.IsWithin(*gifts[0])) continue;
    ++words;
    EXPECT_FALSE(gift.Overlaps(label->node.GetRect()->Bounds())) << label->Text();
  }
  // Without this the test would also pass if the loop had skipped all the labels and compared
  // nothing.
  EXPECT_GT(words, 3) << "the tabs' and the banner's words among them";
}

TEST_F(ShopOffersTest, TheUpdateRewardIsForgottenOnlyWhenItIsPaid) {
  Prefs().SetString("target_update_version", "0.1.0");
  game.Run("restart\n wait-for PopupRewardReceive");
  EXPECT_EQ(Prefs().GetString("target_update_version"), "0.1.0") << "shown, not yet paid";
  const double before = Held(E_ItemType::Coin_B);
  // The first showing ends in a restart before it is closed, so the reward must come up again.
  // Closing it with back pays 300 and empties the stored version, and the start after that finds
  // nothing to pay.
  game.Run("restart\n wait-for PopupRewardReceive\n wait 1\n back\n wait-gone PopupRewardReceive");
  EXPECT_EQ(Held(E_ItemType::Coin_B), before + 300);
  EXPECT_EQ(Prefs().GetString("target_update_version"), "");
  game.Run("restart\n wait-for LobbyScene\n wait 2");
  EXPECT_EQ(Held(E_ItemType::Coin_B), before + 300);
}

TEST_F(ShopOffersTest, AnOfferwallThatNeverConnectsLetsGoOfTheLoadingIndicator) {
  game.Run(
      "progress 0 1 4\n give Crystal 10\n fault Offerwall Hang\n wait 1\n tap Btn_HUD_Shop\n wait 1\n"
      " tap Btn_Tab_Crystal\n tap Btn_Offerwall\n wait 1");
  EXPECT_TRUE(PopupManager::Instance().IsShowLoading());
  // Twelve seconds outlast the time that a connection is given, after which the indicator must go
  // although the service never answered.
  game.Wait(12);
  EXPECT_FALSE(PopupManager::Instance().IsShowLoading());
}

TEST_F(ShopOffersTest, AfterAFailedWriteTheOfferwallOpensOnlyOnceTheSaveIsWrittenAgain) {
  game.Run("progress 0 1 4\n give Crystal 10\n wait 1\n tap Btn_HUD_Shop\n wait 1\n tap Btn_Tab_Crystal\n wait 0.5");
  game.GetPlatform().SetReadOnly(true);
  game.Run("allow-errors");
  // A save that fails brings about the state under test. Errors are allowed beforehand, because
  // the failed write is logged.
  EXPECT_FALSE(Player().SaveNow());
  game.Run(
      "tap Btn_Offerwall\n wait 1\n expect-text nothing can be bought\n expect-lacks /popups \"PageOfferwall\"\n"
      " expect-error Failed to write\n tap PopupAlert/Btn_Positive\n wait 0.5");

  game.GetPlatform().SetReadOnly(false);
  // The test makes no save of its own after writing is possible again, so the game has to write it
  // before this page opens.
  game.Run("tap Btn_Offerwall\n wait-for PageOfferwall");
}

TEST_F(ShopOffersTest, APageOfOtherGamesThatFailsToOpenLetsGoOfTheLoadingIndicator) {
  game.Run("progress 0 2 2\n wait-for LobbyScene\n wait 2");
  // Kept in a named object so that it is still alive when the tap below builds the page and runs
  // into the exception.
  const TemplateOverride broken{"PageCrossPromotion", [](Node&) { throw std::runtime_error("broken"); }};
  game.Run("allow-errors\n tap Btn_HUD_Cross\n wait 1\n expect-error broken");
  EXPECT_FALSE(PopupManager::Instance().IsShowLoading());
  EXPECT_TRUE(PopupManager::Instance().IsEmpty());
}

TEST_F(ShopOffersTest, ThePartnerLinkEncodesWhatComesFromOutside) {
  // In the identifier & becomes %26, = becomes %3D, # becomes %23 and the space %20. Left as they
  // are, they would start another parameter or cut the link short. The empty value still keeps its
  // key, asid.
  const std::string link = FreeCashLink("https://offers.example.org", "104729", 77, "a&b=c#d e", "");
  EXPECT_EQ(link,
            "https://offers.example.org/link-account?utm_source=velkaro&utm_medium=offer"
            "&utm_campaign=freecash_link_halvorn_velkaro_aos&click_id=77&sub1=104729&gaid=a%26b%3Dc%23d%20e&asid="
            "&account_id=77");
}

TEST_F(ShopOffersTest, TheOfferwallsBonusPastEveryWholeNumberReadsAsItStands) {
  // This is the largest float, far beyond the range of the integer types, so the text cannot come
  // from a conversion to one. Its first 15 digits are kept and zeros follow.
  EXPECT_THAT(OfferwallBonusText(FLT_MAX),
              testing::HasSubstr(">340,282,346,638,529,000,000,000,000,000,000,000,000%<"));
  // The fraction is dropped, not rounded: 250.9 reads 250 and not 251.
  EXPECT_THAT(OfferwallBonusText(250.9f), testing::HasSubstr(">250%<"));
}

TEST_F(ShopOffersTest, TheOfferwallsEventBadgeReadsAsItStandsInEveryLanguage) {
  for (const std::string_view code : Localization::kLanguages) {
    Platform::Get().GetLocalization().SetLanguage(code);
    // A small value reads as a factor and a large one as a percentage with grouped digits, so 1.5
    // gives x1.5 and 1500 gives 1,500%.
    EXPECT_EQ(OfferwallBonusText(1.5f), "<size=48>x1.5</size>\n<color=#FFFFFF>EVENT</color>") << code;
    EXPECT_EQ(OfferwallBonusText(1500), "<size=48>1,500%</size>\n<color=#FFFFFF>EVENT</color>") << code;
  }
  Platform::Get().GetLocalization().SetLanguage("en");
}

}  // namespace
}  // namespace velkaro
