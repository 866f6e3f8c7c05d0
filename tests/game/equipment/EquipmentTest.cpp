/*
 * Checks the mine's countdown as a plain function, then plays the equipment tab and the Iron
 * Dragon's offer in a driven lobby. The fixture stops at the lobby, so each of its tests sets its
 * own progress and items. The player's record and the Prefs flags are what the popups, the tab and
 * the tests share, and they are written before the screen that reads them opens. A script that
 * opens the tab after the free planet coins closes PopupMining first.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/equipment/EquipmentRules.h"
#include "game/equipment/IronDragonBuyPopup.h"
#include "game/equipment/PlanetWeaponInfoPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

// The time shown is 120 minutes less the time since minedFrom, and it stops at zero. After 42
// seconds 7200 - 42 = 7158 seconds are left, which reads 119:18. There is no upper stop for a
// start in the future, so 5 minutes ahead gives 125:00.
TEST(EquipmentRulesTest, TheMineCountsDownTwoHoursAndCannotTellAWaitThatHasNotBegun) {
  const DateTime now = DateTime(2026, 1, 5, 12, 0, 0);
  const struct {
    DateTime minedFrom;
    const char* shown;
  } cases[] = {
      {DateTime::MaxValue(), "--:--"},  // a new player's mine, which has never started
      {now.AddMinutes(5), "125:00"},    // a clock that was put back: the mine waits the longer
      {now, "120:00"},                  // minutes past the hour, as the mine has always counted them
      {now.AddSeconds(-42), "119:18"},
      {now.AddMinutes(-30), "90:00"},
      {now.AddMinutes(-90), "30:00"},
      {now.AddSeconds(-7199), "00:01"},
      {now.AddMinutes(-500), "00:00"},
      {DateTime::MinValue(), "00:00"},
  };
  for (const auto& [minedFrom, shown] : cases) {
    EXPECT_EQ(EquipmentRules::MiningCountdown(now, minedFrom), shown) << shown;
  }
}

class EquipmentTest : public testing::Test {
 protected:
  void SetUp() override { game.WaitForLobby(); }
  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  static UserDataSystem& Player() { return GameRoot::UDS(); }

  Driver game;
};

TEST_F(EquipmentTest, ACardOpensOnceThePlayerHasPassedItsPlanet) {
  Player().RecieveFreePlanetCoin();
  // At 3-1 planets 1 and 2 are behind the player, so their cards can be tapped while 3 and 5
  // cannot. Card 6 can be tapped as well, though the player is nowhere near a sixth planet.
  game.Run("progress 0 3 1\nwait-tap PopupMining/Btn_Close\nwait 0.6\nwait-tap Btn_Tab_Equipment\nwait 1");
  game.Run(R"(expect-has /buttons "Btn_PlanetWeapon_1"
              expect-has /buttons "Btn_PlanetWeapon_2"
              expect-lacks /buttons "Btn_PlanetWeapon_3"
              expect-lacks /buttons "Btn_PlanetWeapon_5"
              expect-has /buttons "Btn_PlanetWeapon_6")");
}

TEST_F(EquipmentTest, AConfirmedUpgradeTakesNoCoinsThatAreNoLongerThere) {
  Player().RecieveFreePlanetCoin();
  // The weapon must be unlocked first, as the next line dereferences its record.
  Player().UnlockPlanetWeapon(E_GearType::Hive);
  Player().GetPlanetWeapon(E_GearType::Hive)->Level = 3;
  game.Run(
      "progress 0 2 1\ngive Coin_B 100\nwait-tap PopupMining/Btn_Close\nwait 0.6\nwait-tap Btn_Tab_Equipment\nwait 1");
  // The coins are still there at this tap, so the question comes up and not the lack popup.
  game.Run("tap Btn_PlanetWeapon_1\nwait 1\ntap Btn_Upgrade_Planet\nwait-for PopupAlert");
  // The coins go elsewhere while the question is open.
  Player().SubItem(E_ItemType::Coin_B, Player().GetItemCount(E_ItemType::Coin_B));
  game.Run("tap Btn_Positive\nwait 1");
  // The price is checked again at the confirmation: the level stays at 3, the balance stays at 0
  // and does not go below it, and the lack popup says why.
  EXPECT_EQ(Player().GetPlanetWeapon(E_GearType::Hive)->Level, 3);
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Coin_B), BigNumber(0));
  EXPECT_TRUE(PopupManager::Instance().IsShowDialog("PopupLackItem"));
}

TEST_F(EquipmentTest, ATurnedDownDragonOfferFliesToTheTabAndABoughtOneLeadsToTheDragonsCard) {
  game.Run("progress 0 2 1\ngive Crystal 5000\nwait 0.6");
  Player().RecieveFreePlanetCoin();
  // The mine's first cart, which the gift starts full, is no part of this.
  Player().GetUD().OfflineRewardDate = TimeSystem::GetCurTime();
  // A 0 marks the offer as not yet shown, and loading the lobby again is what brings it up.
  Prefs().SetInt("is_show_iron_dragon_buy_popup_before", 0);
  PopupManager::Instance().ShowTransition([] { Scene::Load("LobbyScene"); });
  game.Wait(3);
  // The back key leaves the offer open, as the second check shows; its own close button is what
  // turns it down.
  game.Run(R"(expect-has /popups "PopupPlanetWeaponOpen"
              back
              expect-has /popups "PopupPlanetWeaponOpen"
              tap PopupPlanetWeaponOpen/Btn_Close
              wait 0.3)");
  // The reminder is in flight 0.3 seconds after the close and gone two seconds later. Turning the
  // offer down leaves the tutorial flag at 0.
  EXPECT_TRUE(game.IsThere("IronDragonReminder"));
  game.Wait(2);
  EXPECT_FALSE(game.IsThere("IronDragonReminder"));
  EXPECT_EQ(Prefs().GetInt("show_tutorial_planet_weapon6"), 0);

  // Offered only once; bought from the weapon's own card instead, it is pointed at from the tab.
  PopupManager::Instance().ShowTransition([] { Scene::Load("LobbyScene"); });
  game.Wait(3);
  game.Run("expect /popups []");
  // The popup is opened directly, since the lobby no longer offers it, and it has no package to
  // sell until SetStoreData names one.
  auto& offer = PopupManager::Instance().Add<IronDragonBuyPopup>("PopupPlanetWeaponOpen", E_PopupType::DoNotClose);
  offer.SetStoreData(StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX));
  game.Run("wait 1\ntap Btn_Buy\nwait-for PopupRewardReceive\nwait 1\ntap PopupRewardReceive/Btn_Close\nwait 1");
  game.Run(R"(expect /popups []
              wait-for TutorialHelper)");
  ASSERT_NE(Player().GetPlanetWeapon(E_GearType::IronDragon), nullptr);
  // The purchase sets the flag to 1, which makes the tab point at the dragon's card; once that
  // pointer has been shown the flag is back at 0.
  EXPECT_EQ(Prefs().GetInt("show_tutorial_planet_weapon6"), 1);
  game.Run("tap Btn_Tab_Equipment\nwait 1\nwait-for TutorialHelper\nexpect-text The Iron Dragon is here!");
  EXPECT_EQ(Prefs().GetInt("show_tutorial_planet_weapon6"), 0);
}

TEST_F(EquipmentTest, ThePackageShortOfCrystalsIsRefusedWhetherOrNotThereIsAShopToGoTo) {
  game.Run("progress 0 2 1\ngive Crystal 10\nwait 0.6");
  PopupManager::Instance()
      .Add<PlanetWeaponInfoPopup>("PopupPlanetWeaponInfo")
      .SetPlanetWeaponType(E_GearType::IronDragon);
  // With a shop, the alert offers to go there for crystals; either way the dragon is not bought.
  game.Run("wait 1\ntap Btn_Buy\nwait 1\ntap Btn_Positive\nwait 1");
  // A weapon that is not owned has no record, so null here means nothing was bought, and the 10
  // crystals are all still there.
  EXPECT_EQ(Player().GetPlanetWeapon(E_GearType::IronDragon), nullptr);
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Crystal), BigNumber(10));
}

}  // namespace
}  // namespace velkaro
