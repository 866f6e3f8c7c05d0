#include "game/run/RunParts.h"
#include "game/run/RunTest.h"
#include "game/run/board/Worker.h"
#include "game/run/bosses/Boss.h"

namespace velkaro {
namespace {

/// What a wider field would change in a run: how far the crew walks, how deep the board is and what its gears have
/// dealt, and where the boss lunges and comes to rest.
Json PlayAWhile(Vec2 size) {
  Driver game({.size = size});
  game.WaitForLobby();
  game.Run("progress 0 2 2\n enter Stage\n wait 12\n boss Boss_Eel\n wait 14");
  Json trace = game.Dump(false).at("run");
  for (const Ref<Worker>& worker : GameManager::Instance().GetBoard().GetWorkers()) {
    trace["crew"].push_back(worker->node.X());
  }
  const Boss* boss = GameManager::Instance().GetBoss();
  trace["boss"] = boss ? Json{boss->node.X(), boss->node.Y()} : Json{};
  EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  return trace;
}

TEST(PlayFieldTest, ARunPlaysAsOnAPhoneInWindowsWiderThanAPhone) {
  const Json phone = PlayAWhile({540, 960});
  ASSERT_FALSE(phone.at("boss").is_null());
  ASSERT_GE(phone.at("crew").size(), 2u);
  for (const Vec2 size : {Vec2{1200, 1600}, Vec2{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    EXPECT_EQ(PlayAWhile(size), phone);
  }
}

}  // namespace
}  // namespace velkaro
