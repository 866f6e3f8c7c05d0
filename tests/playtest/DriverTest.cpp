/*
 * Checks the Driver, which runs scripts of waits, taps and expectations against the game. A script
 * stops by throwing at the first line that fails, also when the running game reports an error on
 * its own.
 */
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Art.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

TEST(DriverTest, ScriptStartsOnTheSplashAndFailsAtTheLineThatGoesWrong) {
  Driver game;
  game.Run("wait-gone SplashScene# no space needed\n\t# a comment\nexpect /scene \"LobbyScene\"");
  // A # inside quotes starts no comment, even after an escaped quote.
  game.Run("expect-lacks /texts \"No. \\\" #1\" # a comment");
  EXPECT_THAT([&] { game.Run("wait 1\n\nexpect /time_scale 2"); }, FailsWith("line 3 "));
}

TEST(DriverTest, TapFailsOnlyOnWhatIsHiddenOrCovered) {
  Driver game;
  game.WaitForLobby();
  game.FindAll("Btn_Start").at(0)->Get<Button>().SetInteractable(false);
  // Tapping a disabled button is allowed and does nothing, so the lobby stays. The settings then
  // open over it and cover Btn_Start.
  game.Run("tap Btn_Start\n wait 2\n expect /scene \"LobbyScene\"\n tap Btn_Setting\n wait 1");
  EXPECT_THAT([&] { game.Run("tap Btn_Start"); }, FailsWith("covered"));
  EXPECT_THAT([&] { game.Run("tap Btn_Jump"); }, FailsWith("not there"));
}

TEST(DriverTest, AskingForWhatDoesNotExistFailsTheScriptAlthoughTheGameGoesOn) {
  const Action requests[] = {
      [] { PopupManager::Instance().Add("Nothing", E_PopupType{}, {}); },
      [] { Art("UI/Nothing"); },
      [] { Scene::Root().AddChild().Add<Animator>().Play("Nothing"); },
      [] { SoundManager::Instance().PlaySfx("Nothing"); },
      [] { Term("Nothing"); },
  };
  Driver game;
  game.WaitForLobby();
  for (const Action& request : requests) {
    // Runs the request from within the game's own update, so the error has to reach the script
    // through the driver.
    Scene::Root().AddChild().Add<Component>().After(0, request);
    EXPECT_THAT([&] { game.Run("wait 0.1"); }, FailsWith("Nothing"));
  }
}

}  // namespace
}  // namespace velkaro
