/*
 * Checks the adventure's content against what its rules count on: first the objects placed on the
 * three galaxy maps, then the rows of the data tables. Both tests start from a game that has
 * reached home. The map test builds each map under a switched-off node and compares its objects
 * with their data and with one another, while the table test reads the static lists directly.
 * Checks whose result is dereferenced next are ASSERTs.
 */
#include <gmock/gmock.h>

#include <set>

#include "AdventureTest.h"
#include "engine/scene/Template.h"
#include "game/model/rules/Balancing.h"
#include "game/model/tables/AdventueObjectData.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/model/tables/PassData.h"
#include "game/model/tables/SpaceShipLevelData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

class AdventureContentTest : public testing::Test {
 protected:
  AdventureContentTest() { game.WaitForHome(); }
  Driver game;
};

TEST_F(AdventureContentTest, EveryGalaxyHasEveryKindApartAndInsideTheArea) {
  Node& asleep = Scene::Root().AddChild("Asleep");
  asleep.SetActive(false);
  // Kept outside the galaxy loop, so an index must be unique across all three maps; the kinds are
  // gathered anew for each map.
  std::set<int> indexes;
  for (int galaxy = 1; galaxy <= 3; ++galaxy) {
    SCOPED_TRACE(galaxy);
    AdventureMap& map = Instantiate<AdventureMap>(fmt::format("Map_{}", galaxy), asleep);
    std::set<E_AdventureObjectType> kinds;
    for (const Ref<AdventureObject>& obj : map.objects) {
      kinds.insert(obj->type);
      EXPECT_TRUE(indexes.insert(obj->objIdx).second) << "index " << obj->objIdx << " twice";
      const Vec2 at = obj->node.Position();
      // The larger of the two distances bounds a square, not a circle: at (3, -5) it is 5 that is
      // compared.
      EXPECT_LE(std::max(std::abs(at.x), std::abs(at.y)), SpaceShip::kAreaHalfSize) << obj->objIdx;
      ASSERT_NE(obj->GetObjectData(), nullptr) << EnumName(obj->type);
      const bool wanders = obj->node.TryGet<AdventureMoveObject>() != nullptr;
      // Holds both ways: these three kinds must have the moving component, and no other kind may.
      EXPECT_EQ(wanders, obj->type == Alien || obj->type == Alien_Special || obj->type == Boss) << obj->objIdx;
      EXPECT_EQ(obj->GetModeInfo() != nullptr, obj->type == Planet || obj->type == Boss) << obj->objIdx;
      // Two labels must never fight over one spot.
      for (const Ref<AdventureObject>& other : map.objects) {
        // Only objects that stand still are compared, since a wanderer's place here says nothing
        // of where it will be.
        if (other == obj || wanders || other->node.TryGet<AdventureMoveObject>()) continue;
        EXPECT_GT(Distance(other->node.Position(), at),
                  UI_Adventure::ReachOf(obj->type) + UI_Adventure::ReachOf(other->type))
            << obj->objIdx << " and " << other->objIdx;
      }
    }
    EXPECT_EQ(kinds.size(), 12);
    const AdventureObject& first = *map.FirstTargetObject();
    EXPECT_EQ(first.type, Asteroid);
    EXPECT_LT(first.GetObjectData()->duration, 120);
    EXPECT_LE(first.GetObjectData()->cost, Balancing::GetAdventureMaxEnergy());
  }
}

TEST_F(AdventureContentTest, TheSeasonsTablesHoldWhatTheModeCountsOn) {
  const auto& ships = SpaceShipLevelData::SpaceShipLevelDataList;
  ASSERT_GE(ships.size(), 2);
  // The welcome gift of the first row pays for the upgrade that the walk-through asks for.
  EXPECT_GE(ships.at(0).cost, ships.Get(&SpaceShipLevelData::level, 2).cost);
  // Slots add up over all rows, so the limits below hold for a ship at its highest level, not for
  // a single row.
  float diggerSlots = 0, weaponSlots = 0;
  for (const SpaceShipLevelData& row : ships) {
    EXPECT_NE(row.type, E_AdventureSkillType::IncObjectReward) << row.index;
    if (row.type == E_AdventureSkillType::AddDiggerSlot) diggerSlots += row.value;
    if (row.type == E_AdventureSkillType::AddPlanetWeaponSlot) weaponSlots += row.value;
  }
  EXPECT_LE(diggerSlots, 3);
  EXPECT_LE(weaponSlots, 2);

  std::set<E_AdventureQuestCategory> categories;
  for (const AdventureQuestData& quest : AdventureQuestData::AdventureQuestDataList) {
    categories.insert(quest.category);
    const bool neverCompletes =
        quest.category == E_AdventureQuestCategory::PASS && quest.type == E_AdventureQuestType::Adventure_Ship_Level;
    EXPECT_FALSE(neverCompletes) << quest.index;
  }
  EXPECT_EQ(categories.size(), 4);

  for (const int level : {10, 30, 50}) {
    // Find gives a pointer, null when no row matches, so the ASSERT must come before the rewards
    // are read.
    const PassData* row =
        PassData::PassDataList.Find([&](const PassData& pass) { return pass.group == 1 && pass.level == level; });
    ASSERT_NE(row, nullptr) << level;
    EXPECT_TRUE(row->reward_n && row->reward_e && row->reward_m) << level;
  }
  for (const int pass : {902001, 902002, 902003}) EXPECT_NE(StoreData::StoreDataMap.Find(pass), nullptr) << pass;
  std::set<E_StoreCategory> shelves;
  for (const StoreData& row : StoreData::StoreDataList) {
    // The range relies on the order of the enum's values; rows outside it may go without a
    // purchase limit.
    if (row.category < E_StoreCategory::Adventure_Space_1 || row.category > E_StoreCategory::Adventure_Space_3)
      continue;
    shelves.insert(row.category);
    EXPECT_GT(row.purchase_limit, 0) << row.index;
  }
  // Counts distinct categories, so several rows on one shelf cannot make up for an empty one.
  EXPECT_EQ(shelves.size(), 3);
}

}  // namespace
}  // namespace velkaro
