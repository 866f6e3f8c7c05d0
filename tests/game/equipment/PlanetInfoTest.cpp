#include <gtest/gtest.h>

#include "game/model/GameRoot.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

// The planet weapons' guide has the room for its title at about the ribbon's full size in every language, the long
// Russian one among them, which once shrank to some two thirds of it.
TEST(PlanetInfoTest, TheGuidesTitleReadsAtItsFullSizeInEveryLanguage) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForLobby();
    game.Run("progress 0 4 3");
    GameRoot::UDS().RecieveFreePlanetCoin();
    Prefs().SetInt("is_first_enter_planet_weapon", 1);
    game.Run("wait 0.5\n tap Btn_Tab_Equipment\n wait 1.5\n tap Btn_PlanetInfo\n wait-for PopupPlanetInfo\n wait 1");
    const Label* title = nullptr;
    PopupManager::Instance().GetPopup("PopupPlanetInfo")->node.ForEach([&](Node& node) {
      if (const auto* label = node.TryGet<Label>(); label && node.name == "Title") title = label;
    });
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->Layout().fontSize, 0.9f * title->style.size) << title->PlainText();
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace velkaro
