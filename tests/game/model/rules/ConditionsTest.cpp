/*
 * Walks the player through stages and levels and checks when contents open and which ones a
 * cleared level announces. The fixture's record, tables and position are the shared state, so each
 * step works on what the steps before it left.
 */
#include "game/model/rules/RulesTest.h"

namespace velkaro {
namespace {

using namespace Conditions;
using testing::ElementsAre;

using ConditionsTest = RulesTest;

TEST_F(ConditionsTest, EachContentOpensAtItsLevelAndStaysOpen) {
  const struct {
    bool (*isOpen)();
    int stage, level;
  } contents[] = {{IsOpenFeverTime, 1, 3},         {IsGuideQuestOpen, 1, 3},     {IsAvailableSlotMachineJackpot, 1, 3},
                  {Menu_IsShopOpen, 1, 4},         {Menu_IsDungeonOpen, 1, 5},   {Menu_IsEquipmentOpen, 2, 1},
                  {Menu_IsSloMachineOpen, 2, 1},   {Menu_IsDiggerOpen, 2, 4},    {IsOpenOneTimeEvent, 2, 4},
                  {Menu_IsAdventurePreOpen, 4, 4}, {Menu_IsAdventureOpen, 5, 1}, {Menu_IsBoardOpen, 5, 1}};
  for (int point = 0; point < 40; ++point) {
    // Six levels make a stage and six stages a chapter: point 9 becomes chapter 0, stage 2, level
    // 4. Points from 36 on restart at stage 1, level 1 of chapter 1, where contents opened earlier
    // must stay open.
    MoveTo(point / 36, point / 6 % 6 + 1, point % 6 + 1);
    ASSERT_EQ(Const::GetStagePoint(), point + 1);
    for (const auto& c : contents) {
      EXPECT_EQ(c.isOpen(), point >= (c.stage - 1) * 6 + c.level - 1) << "content " << &c - contents << " at " << point;
    }
  }
  platform.GetDevice().isReachable = false;
  EXPECT_FALSE(IsOpenOneTimeEvent());
}

TEST_F(ConditionsTest, TheSlotMachineOpensEarlyForMoreThanASpinsCoins) {
  record.Inventory[E_ItemType::Coin_A] = BigNumber(200);
  EXPECT_FALSE(Menu_IsSloMachineOpen());
  record.Inventory[E_ItemType::Coin_A] += 1;
  EXPECT_TRUE(Menu_IsSloMachineOpen());
}

TEST_F(ConditionsTest, AClearedLevelAnnouncesWhatTheNextOneOpens) {
  using enum E_ContentsOpenType;
  const auto gear = [](int index, E_GearType type, E_GearCategory category) {
    return GearData{.index = index, .gear_type = type, .gear_category = category, .unlock_stage = 2, .unlock_level = 4};
  };
  ReplaceRows<GearData>({gear(1, E_GearType::Missile, E_GearCategory::Default),
                         gear(2, E_GearType::Missile, E_GearCategory::Default),
                         gear(3, E_GearType::IronDragon, E_GearCategory::PlanetWeapon),
                         gear(4, E_GearType::Shell, E_GearCategory::PlanetWeapon)});
  EXPECT_THAT(GetOpenContentsList(1, 4), ElementsAre(Dungeon_A));
  EXPECT_THAT(GetOpenContentsList(1, 6), ElementsAre(PlanetWeapon));
  // Clearing 2-3 announces what 2-4 opens. The two Missile rows give one entry, and IronDragon
  // gives none.
  EXPECT_THAT(GetOpenContentsList(2, 3), ElementsAre(Event, Digger, New_PlanetWeapon_Shell, New_Gear_Missile));
  EXPECT_THAT(GetOpenContentsList(4, 6), ElementsAre(SpaceAdventure, Board));
  // In chapter 1 the same cleared level, 1-4, announces nothing.
  MoveTo(1, 1, 1);
  EXPECT_THAT(GetOpenContentsList(1, 4), testing::IsEmpty());
}

}  // namespace
}  // namespace velkaro
