#pragma once

#include <gtest/gtest.h>

#include "game/adventure/AdventureManager.h"
#include "game/adventure/UI_Adventure.h"
#include "game/model/GameRoot.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {

/// The real game, on the adventure map of a season under way.
class AdventureTest : public testing::Test {
 protected:
  /// With `firstVisit`, the player has not been on the map before, and its walk-through starts.
  void EnterMap(bool firstVisit = false, int galaxy = 1) {
    game.WaitForHome();
    game.Run("progress 0 5 1\n equip Digger_Saw_A 2\n equip Digger_Ball_A 1\n equip Hive\n equip Volcano");
    AdventureRecord& season = Season();
    season.IsStartAdventure = true;
    season.CurrentMapIdx = season.UnlockedSpace = galaxy;
    season.EquipDigger(0, Row("Saw_A"));
    season.EquipDigger(1, Row("Ball_A"));
    season.EquipePlanetWeapon(0, E_GearType::Hive);
    season.EquipePlanetWeapon(1, E_GearType::Volcano);
    GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = !firstVisit;
    season.CheckDailyReset();
    SceneStackManager::Instance().PushScene(kAdventureScene, true);
    game.WaitUntil([] { return Manager() && Manager()->IsPrepared(); }, "the map");
    game.Wait(0.5f);
  }

  static int Row(std::string_view digger);
  static AdventureRecord& Season() { return *GameRoot::UDS().GetAdventureRecord(); }
  static AdventureManager* Manager() { return AdventureManager::Instance(); }
  static SpaceShip& Ship() { return *Manager()->ship; }
  static UI_Adventure& Screen() { return *Manager()->ui; }
  static AdventureMap& Map() { return *Manager()->adventureMap; }
  /// The first shown object of that kind.
  static AdventureObject& ObjectOf(E_AdventureObjectType type);
  /// Parks the ship beside the object, where its label opens.
  void FlyTo(AdventureObject& obj);
  /// Taps the label of the object in reach, which opens its popup.
  void OpenLabel();
  /// Answers the walk-through as a player would who does what it asks: lines, highlighted buttons, rewards.
  void FinishWalkThrough();

  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  Driver game;
};

}  // namespace velkaro
