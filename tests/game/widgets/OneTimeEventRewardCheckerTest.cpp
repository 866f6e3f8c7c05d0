/*
 * Builds a fresh node with its own checker for every look, ticks once and reads the icon only if
 * the node is still active, since the node itself serves as the container that gets hidden.
 */
#include "game/widgets/OneTimeEventRewardChecker.h"

#include "engine/assets/Art.h"
#include "game/shell/AtlasManager.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using OneTimeEventRewardCheckerTest = ModelTest;

TEST_F(OneTimeEventRewardCheckerTest, ShowsTheSeasonsTicketOnlyWhileOneCanBeEarned) {
  AtlasManager::Instance().Init();
  const auto shownTicket = [&] {
    Node& node = Scene::Root().AddChild("Ticket");
    auto& checker = node.Add<OneTimeEventRewardChecker>();
    checker.rewardContainer = node;
    checker.rewardIcon = node.Add<Image>();
    Tick();
    return node.IsActive() ? std::optional<Sprite>(checker.rewardIcon->sprite) : std::nullopt;
  };

  EXPECT_FALSE(shownTicket());
  SetProgress(0, 2, 4);
  EXPECT_TRUE(shownTicket() == Art("Item/Item_OneTime_Ticket_A"));
  // One past the last floor: with N floors the record stands at N + 1, so nothing is left to earn.
  Player().GetOneTimeRecord()->CurrentFloor = static_cast<int>(Const::GetOneTimeFloorDatas().size()) + 1;
  EXPECT_FALSE(shownTicket());
}

}  // namespace
}  // namespace velkaro
