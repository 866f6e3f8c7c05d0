/*
 * Puts the game into a stuck state and expects the monkey script to stop with a runtime_error that
 * names the cause.
 */
#include <gmock/gmock.h>

#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

void ExpectComplaint(Driver& game, const char* complaint) {
  // A run that ends without throwing fails too, as does another exception type.
  EXPECT_THAT([&] { game.Run("monkey 200"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
}

TEST(Monkey, NoticesABlockerLeftOn) {
  Driver game;
  game.WaitForLobby();
  PopupManager::Instance().ShowLoading();
  ExpectComplaint(game, "no button has taken a tap");
}

TEST(Monkey, NoticesTimeLeftStandingThoughPopupsStillOpen) {
  Driver game;
  game.WaitForLobby();
  game.onFrame = [] { Time::SetScale(0); };
  ExpectComplaint(game, "time has stood still");
}

}  // namespace
}  // namespace velkaro
