/*
 * Launches the whole game through a Driver and checks what a start leaves behind: the player's
 * identity and items, the pictures in the data folder, the settings and the scene reached. Each
 * test makes its own Driver, and a restart inside a test launches again over the same saved data.
 * The usual order is therefore to prepare a state, restart, wait for a scene and then look.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "game/model/GameRoot.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/AtlasManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartUpTest, SecondStartFindsTheSamePlayer) {
  Driver game;
  game.WaitForLobby();
  // Copied by value before the restart, because the second start's identity has to be compared
  // with the first one's.
  const Json uuid = game.Dump()["save"]["UUID"];
  EXPECT_TRUE(GameRoot::Instance().IsNewUser);
  EXPECT_TRUE(exists(game.options.dataFolder / "push_2.jpg"));

  game.Run("give Crystal 7\n skip-time 30\n restart\n wait-for LobbyScene");
  EXPECT_EQ(game.Dump()["save"]["UUID"], uuid);
  EXPECT_FALSE(GameRoot::Instance().IsNewUser);
  EXPECT_EQ(GameRoot::UDS().GetItemCount(E_ItemType::Crystal), BigNumber(7));
}

TEST(StartUpTest, APushPictureThatAFullDiskLeftEmptyIsWrittenAgain) {
  Driver game;
  game.WaitForLobby();
  const std::filesystem::path picture = game.options.dataFolder / "push_1.jpg";
  // Truncating leaves a file that exists with zero bytes, so a start that looked just for the name
  // would take it as written. Comparing sizes with the asset shows that the restart filled it
  // again.
  std::ofstream(picture, std::ios::trunc).close();
  game.Run("restart\n wait-for LobbyScene");
  EXPECT_EQ(file_size(picture), file_size(DefaultAssetsFolder() / "pictures/push_1.jpg"));
}

TEST(StartUpTest, TheSplashGivesItsLogoAMomentAndLastsNoLongerThanItsWork) {
  Driver game;
  const auto inLobby = [&] { return game.IsThere("LobbyScene"); };
  // The two waits follow one another in the same launch: the lobby must still be missing after 0.3
  // s and be there by about 0.6 s, which bounds the splash from both sides.
  EXPECT_FALSE(game.TryWaitUntil(inLobby, 0.3f));
  EXPECT_TRUE(game.TryWaitUntil(inLobby, 0.3f));
}

TEST(StartUpTest, ASlowBackendHoldsUpNeitherTheStartNorTheSettingsDocuments) {
  Driver game;
  game.Restart([](TestPlatformOptions& next) { next.faults[ServiceId::Backend] = ServiceFault::Slow; });
  game.Run("wait-for LobbyScene 2");
  const FirebaseManager& settings = FirebaseManager::Instance();
  // A ratio below zero means that the settings have not arrived yet, so the lobby opened without
  // them. Three seconds later they must be in.
  EXPECT_LT(settings.GetEventOfferwallBonusRatio(), 0);
  game.Run("wait 3");
  EXPECT_GT(settings.GetEventOfferwallBonusRatio(), 0);
}

TEST(StartUpTest, OnlyADeviceUnderTwoGigabytesHalvesItsResolution) {
  // The two sizes stand on either side of the limit, so a comparison that is off by one fails one
  // of the passes.
  for (const int memory : {2047, 2048}) {
    Driver game;
    bool halved = false;
    game.GetPlatform().GetDevice().memoryMb = memory;
    game.GetPlatform().GetDevice().halveResolution = [&] { halved = true; };
    game.WaitForLobby();
    EXPECT_EQ(halved, memory == 2047);
  }
}

TEST(StartUpTest, DamagedTablesLeaveTheSplashSayingSo) {
  const TempFolder assets;
  std::filesystem::copy(DefaultAssetsFolder() / "text", assets.Path() / "text");
  std::filesystem::create_directory(assets.Path() / "data");
  // This file is valid JSON without any tables, so it opens and parses and the start fails later,
  // on a missing table. The texts are copied as well.
  std::ofstream(assets.Path() / "data/GameData") << R"({"jsonObject": {}})";

  Driver game;
  game.Restart([&](TestPlatformOptions& next) { next.assetsFolder = assets.Path(); });
  game.Run("allow-errors\n wait 10\n expect /scene \"SplashScene\"\n expect-error Failed to initialize data");
  EXPECT_THAT(game.Dump()["texts"].get<std::vector<std::string>>(), Contains(HasSubstr("StageData")));
}

TEST(StartUpTest, ManagersStepFailsWithoutTheEssentialAtlases) {
  Driver game;
  EXPECT_THAT([] { AtlasManager::Instance().Init({Assets::FindAtlas("Atlas_UI")}); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("EssentialAtlas")));
}

TEST(StartUpTest, BackKeyAndPauseOnTheSplashHarmNeitherTheStartNorTheSave) {
  Driver game;
  // Waiting 0.1 s stops well inside the splash, so back, pause and the second restart land on an
  // unfinished start. The 5 crystals, saved under 3001, must come through it.
  game.Run(R"(wait-for LobbyScene
              give Crystal 5
              restart
              wait 0.1
              expect /scene "SplashScene"
              back
              pause
              restart
              wait-for LobbyScene
              expect /save/Inventory/3001 5)");
}

TEST(StartUpTest, AtlasThatFailedToLoadIsNotRememberedAsLoaded) {
  Driver game;
  game.WaitForLobby();
  AtlasManager& atlases = AtlasManager::Instance();
  EXPECT_ANY_THROW(atlases.LoadAtlas("Atlas_Nowhere"));
  EXPECT_FALSE(atlases.IsLoaded("Atlas_Nowhere"));

  // Asked for twice but logged once. ElementsAre allows no other error, so the failed load above
  // must throw without logging.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(atlases.GetSprite(E_AtlasType::Item, "Item_Nothing"));
  EXPECT_THAT(game.TakeErrors(), ElementsAre("Item_Nothing is not loaded"));
}

}  // namespace
}  // namespace velkaro
