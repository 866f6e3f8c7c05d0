#include "game/run/RunTest.h"

namespace velkaro {
namespace {

class EachModeTest : public RunTest, public testing::WithParamInterface<E_GameMode> {};

std::vector<E_GameMode> PlayableModes() {
  std::vector<E_GameMode> modes;
  for (const E_GameMode mode : EnumValues<E_GameMode>()) {
    if (mode != E_GameMode::None) modes.push_back(mode);
  }
  return modes;
}

INSTANTIATE_TEST_SUITE_P(, EachModeTest, testing::ValuesIn(PlayableModes()),
                         [](const auto& info) { return EnumName(info.param); });

// A missing picture, template, tune or row is a logged error, which fails the test.
TEST_P(EachModeTest, IsPlayedToItsResultAndLeft) {
  game.Run(fmt::format("enter {}\nbot run\nbot leave\nwait 2", GetParam()));
  EXPECT_EQ(GameManager::GetInstance(), nullptr);
  EXPECT_FALSE(game.TappableButtons().empty());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velkaro
