// The developer's panel, which only a debug build has.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/adventure/AdventureObject.h"
#include "game/adventure/AdventureTest.h"
#include "game/adventure/SpaceShip.h"
#include "game/cheats/XXX_ManagerPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/run/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

#ifdef VELKARO_CHEATS

// The game started with the developer's tools on and already in the lobby when a test begins.
class CheatPanelTest : public testing::Test {
 protected:
  CheatPanelTest() { game.WaitForLobby(); }

  // Works through the button, not the handler, so a command without a button fails here too. The
  // waits let the panel open and then let the command take effect.
  void Cheat(int command) {
    game.Run(fmt::format("open-popup XXX_PopupCheat\n wait 0.5\n tap Btn_Cheat_{}\n wait 1", command));
  }

  Driver game{{.developerTools = true}};
};

TEST_F(CheatPanelTest, OpensFromTheCornerButtonAndPausesTheGameWhileOpen) {
  // The panel stops time while it is up. Command 2 closes it, which must bring the scale back to
  // 1, and gives the 10,000 Coin_B checked below.
  game.Run("tap Btn_Cheat\n wait 0.5\n expect /popups [\"XXX_PopupCheat\"]\n expect /time_scale 0");
  game.Run("tap Btn_Cheat_2\n wait-gone XXX_PopupCheat\n expect /time_scale 1");
  EXPECT_EQ(GameRoot::UDS().GetItemCount(E_ItemType::Coin_B), BigNumber(10000));
}

TEST_F(CheatPanelTest, HasAButtonForEveryCommand) {
  // The command numbers have gaps between their groups: 33 from 0 to 32, 12 from 101, four single
  // ones and 10 from 1001, 59 in all.
  std::vector<int> commands;
  for (int command = 0; command <= 32; ++command) commands.push_back(command);
  for (int command = 101; command <= 112; ++command) commands.push_back(command);
  for (const int command : {201, 202, 203, 301}) commands.push_back(command);
  for (int command = 1001; command <= 1010; ++command) commands.push_back(command);
  game.Run("open-popup XXX_PopupCheat\n wait 0.5");
  for (const int command : commands) EXPECT_TRUE(game.IsThere(fmt::format("Btn_Cheat_{}", command))) << command;
}

TEST_F(CheatPanelTest, PricesTheCrystalEventAtAFifthInThePlayersCountryAndLeavesTheRunForTheLobby) {
  game.Run("enter Stage\n wait-for InGameScene\n wait 1");
  // Begins inside a run, so that reaching the lobby shows that the command itself left it.
  PopupManager::Instance().Add<XXX_ManagerPopup>(kCheatPopup).OnClickCheat(31);
  game.Run("wait-for LobbyScene\n wait-gone XXX_PopupCheat");
  const auto& prices = FirebaseManager::Instance().documents.contentsInfo.crystal_event.target_country;
  // Has to hold before `at` is called, which throws for a country without a price.
  ASSERT_TRUE(prices.contains(Const::GetCountryCode()));
  EXPECT_FLOAT_EQ(prices.at(Const::GetCountryCode()), 0.2f);
}

TEST_F(CheatPanelTest, MovesTheLevelAcrossTheEndsOfAStage) {
  // Command 1 goes one level up and command 0 one down, with six levels to a stage: 1-6 goes up to
  // 2-1, 2-1 goes down to 1-6, and 1-1 stays, having nothing before it.
  const struct {
    int stage, level, command;
    int wantedStage, wantedLevel;
  } cases[] = {{1, 3, 1, 1, 4}, {1, 6, 1, 2, 1}, {2, 1, 0, 1, 6}, {1, 1, 0, 1, 1}};
  for (const auto& [stage, level, command, wantedStage, wantedLevel] : cases) {
    game.Run(fmt::format("progress 0 {} {}\n wait-for LobbyScene", stage, level));
    Cheat(command);
    game.WaitForLobby();
    const GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
    EXPECT_EQ(std::pair(record.Stage, record.Level), std::pair(wantedStage, wantedLevel)) << stage << "-" << level;
  }
}

TEST_F(CheatPanelTest, GivesARunItsGearsAndTheirUpgrades) {
  game.Run("enter Stage\n wait-for InGameScene\n wait 3");
  GameManager& run = GameManager::Instance();
  // The drone is absent at the start, so the level 1 found after command 4 comes from the panel.
  ASSERT_EQ(run.GetSkillLevel(E_SkillType::Drone_Add), 0);
  Cheat(4);
  EXPECT_EQ(run.GetSkillLevel(E_SkillType::Drone_Add), 1);
  // One command gives both the missile and at least one of its upgrades.
  Cheat(108);
  EXPECT_EQ(run.GetSkillLevel(E_SkillType::Missile_Add), 1);
  EXPECT_GT(run.GetGearUpgradeCount(E_GearType::Missile), 0);
  // This command ends the run, so the result popup must follow.
  Cheat(202);
  game.Run("wait-for PopupStageResult");
}

using CheatPanelAdventureTest = AdventureTest;

TEST_F(CheatPanelAdventureTest, BringsTheMapsBossToTheShip) {
  EnterMap();
  AdventureObject& boss = ObjectOf(E_AdventureObjectType::Boss);
  // 900 on both axes is about 1,273 units away, too far for the boss to wander back in one frame,
  // so a distance under 20 must come from the command.
  boss.node.SetPosition(Ship().node.Position() + Vec2{900, 900});
  PopupManager::Instance().Add<XXX_ManagerPopup>(kCheatPopup).OnClickCheat(1005);
  game.Tick();
  // A boss wanders on its own, a little in a frame.
  EXPECT_LT(Distance(boss.node.Position(), Ship().node.Position()), 20);
}

#else

// The developer's tools are asked for here too, yet no button may appear: the build decides, not
// the option.
TEST(CheatPanelTest, TheShippedGameHasNeitherThePanelNorItsButton) {
  EXPECT_FALSE(HasTemplate("XXX_PopupCheat"));
  EXPECT_FALSE(HasTemplate("CheatButton"));
  Driver game{{.developerTools = true}};
  game.WaitForLobby();
  EXPECT_FALSE(game.IsThere("Btn_Cheat"));
}

#endif

}  // namespace
}  // namespace velkaro
