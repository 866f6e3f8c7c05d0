// What the table of volleys cannot show of the modules and of the gears that depend on chance or on their targets.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/run/bosses/Boss.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/weapons/WeaponTest.h"

namespace velkaro {
namespace {

using enum E_GearType;

constexpr std::string_view kDragon = "06_Main_Boss_PlanetWeapon";

class ModulesTest : public WeaponTest {
 protected:
  /// A harmless flier that stays where it is put.
  static Enemy& AddDummy(Vec2 position) {
    auto& enemy = Instantiate<Enemy>("Enemy_JellyFish", TheRun().GetObjectArea());
    enemy.Init(EnemyRow("Enemy_JellyFish"));
    // Set after `Init`, so that this value stands. With so much health no hit kills the dummy, and
    // `Lost` can tell the whole damage.
    enemy.SetMaxHp(BigNumber(kRowHp));
    enemy.node.SetPosition(position);
    enemy.SetEnabled(false);
    return enemy;
  }

  static double Lost(const UnitRoot& unit) { return (unit.GetMaxHp() - unit.GetLeftHp()).ToDouble(); }

  // To be called before the run is entered. With a base attack of 100, the factor makes a plain
  // hit 150, the number that the tests below count in.
  void SetDelays(float seconds) {
    game.WaitForLobby();
    EditRows<GearData>([=](GearData& row) { row.delay = seconds, row.atk_mult = 1.5f; });
  }
};

TEST_F(ModulesTest, DamageComesFromTheModulesLevelAndOnlyTheWholeSetHasItsEffect) {
  SetDelays(12);
  // Both weapons and the machine match, but the floor is from another set, so the hit stays at its
  // full 150.
  game.Run("equip BM_Heaven\nequip BM_Heaven\nequip Machine_Heaven\nequip Floor_Magic");
  // Only the second weapon is raised, and its damage doubles to 300 while the first keeps its own.
  GameRoot::UDS().GetUD().BoardModuleList.at(1).Level = 11;
  Enter();
  EXPECT_DOUBLE_EQ(HitOf(BM_Heaven), 150);
  EXPECT_NEAR(TheBoard().GetGears(BM_Heaven).at(1)->GetDamage().ToDouble(), 300, 0.01);

  game.Run("equip Floor_Heaven");
  Enter();
  // The fourth matching part completes the set, which halves each hit from 150 to 75.
  EXPECT_DOUBLE_EQ(HitOf(BM_Heaven), 75);
}

TEST_F(ModulesTest, TwoFlamersBurnWithAFlameEach) {
  EquipModule(BM_Flamer, true);
  Enter();
  game.Wait(1);
  const std::vector<Node*> flames = game.FindAll("P_Flamer");
  ASSERT_EQ(flames.size(), 2u);
  EXPECT_FLOAT_EQ(flames[0]->X(), -3.5f);
  EXPECT_FLOAT_EQ(flames[1]->X(), 3.5f);
}

TEST_F(ModulesTest, ABoltStrikesOneUnitAndEnemiesFirst) {
  SetDelays(3);
  EquipModule(BM_Electro, false);
  EnterRange(7);
  game.WaitUntil([&] { return game.IsThere("P_Electronic"); }, "a bolt");
  // Both dummies share one spot straight under the left module, so nothing but the rule of one
  // unit for each bolt can spare the second.
  const Vec2 underBolt{-3.5f, TopRow().GetTop()};
  const Enemy& first = AddDummy(underBolt);
  const Enemy& second = AddDummy(underBolt);
  game.Wait(1);
  EXPECT_DOUBLE_EQ(Lost(first), 150);
  // Neither amount can be negative, so a sum of 0 clears both the second dummy and the rows.
  EXPECT_EQ(Lost(second) + Dealt(), 0);
}

TEST_F(ModulesTest, SpeakersPlayTowardsTheMiddleAndWithTheirSetThreeBurstsInTenAreLong) {
  constexpr int kBursts = 100;
  constexpr int kDelay = 6;
  SetDelays(kDelay);
  EquipModule(BM_Speaker, true);
  EnterRange(4);
  game.Wait(4);
  // Starts the count between two bursts, so that whole bursts are measured.
  HardenRows();
  // Two speakers with a burst each every 6 s need 50 * 6 = 300 s, or 18000 frames, for 100 bursts.
  // Steps of 20 frames let the notes be checked in flight.
  for (int frame = 0; frame < kBursts / 2 * kDelay * 60; frame += 20) {
    game.Tick(20);
    for (const Node* note : game.FindAll("P_Music")) ASSERT_LT(std::abs(note->X()), 6.5f);
  }
  // A burst has 5 notes and a long one 10 more. With 30 long ones, 800 hits less 500 leave 300
  // extra notes, which is 30 tens.
  const int extraNotes = static_cast<int>(std::lround(Dealt() / HitOf(BM_Speaker))) - 5 * kBursts;
  EXPECT_EQ(extraNotes % 10, 0);
  // For 100 draws at 0.3 the standard deviation is about 4.6, so 14 allows some three of them
  // either way.
  EXPECT_NEAR(extraNotes / 10, 30, 14);
}

TEST_F(ModulesTest, TheDiceBusterFiresAsManyMissilesAsItsDiceShow) {
  struct Case {
    std::string cards;
    size_t dice;
    int extra;
  };
  SetDelays(10);
  EditRows<SkillData>([](SkillData& row) { row.value = 0; });
  EditRows<DiggerData>([](DiggerData& row) { row.gear_type = None; });
  // Equips the digger that boosts Upgrade_B, whose 3 extra missiles therefore show only in the
  // last case.
  game.Run(fmt::format(
      "equip {} 2",
      DiggerData::DiggerDataList.Get(&DiggerData::equip_b, E_DiggerOptionType::DiceBuster_Upgrade_B).addr_key));

  for (const Case& test : {Case{"Add", 1, 0}, Case{"Add Upgrade_A", 2, 0}, Case{"Add Upgrade_B", 1, 3}}) {
    EnterRange(7);
    Take(DiceBuster, test.cards);
    std::set<int> totals;
    // A round takes 8 + 1.8 s, close to the delay of 10 s, so each one holds a single salvo.
    for (int salvo = 0; salvo < 6; ++salvo) {
      HardenRows();
      game.Wait(8);
      const std::vector<Node*> faces = game.FindAll("DiceBuster_Pips_1");
      ASSERT_EQ(faces.size(), test.dice);
      int shown = 0;
      for (const Node* face : faces) {
        // The nodes keep the name of the first face whatever they show, so the number is read from
        // the sprite.
        for (int pips = 1; pips <= 6; ++pips) {
          if (face->Get<SpriteRenderer>().sprite == Art(fmt::format("Weapons/DiceBuster_Pips_{}", pips))) shown += pips;
        }
      }
      // Two dice showing 3 and 5 fire 8 missiles for 1200; one die showing 4 with Upgrade_B fires
      // 4 + 3 for 1050.
      EXPECT_NEAR(Dealt(), 150 * (shown + test.extra), 0.1) << test.cards;
      totals.insert(shown);
      game.Wait(1.8f);
    }
    // Guards against dice that land on the same number every time.
    EXPECT_GT(totals.size(), 1u);
  }
}

TEST_F(ModulesTest, TheLaserBurnsTheBandOfItsTargetAndUpgradedHurtsMonstersMore) {
  SetDelays(30);
  EditRows<SkillData>([](SkillData& row) { row.value = 0.5f; });
  EnterRange(9);
  const float y = TopRow().GetTop() + 4;
  const Enemy& target = AddDummy({4.9f, y});
  // Almost level with the target, so only its distance to the side spares it; the next one stands
  // in the middle and is spared by its height alone.
  const Enemy& tooFarOut = AddDummy({-5.1f, y - 0.1f});
  const Enemy& tooLow = AddDummy({0, y - 1.5f});
  Take(IronDragon, "Add Upgrade_B");
  game.Wait(9);
  // The laser ticks 41 times, and the card's 0.5 raises each 150 to 225: 9225 in all.
  EXPECT_NEAR(Lost(target), 41 * 150 * 1.5, 0.1);
  EXPECT_EQ(Lost(tooFarOut) + Lost(tooLow) + Dealt(), 0);
}

TEST_F(ModulesTest, TheDragonLeavesEarlyWhenNothingIsLeftToBurn) {
  SetDelays(30);
  EnterRange(7);
  Take(IronDragon, "Add");
  game.WaitUntil([] { return Dealt() > 0; }, "the laser");
  // Takes away all targets at once. `Dealt` counts active rows only, so from here on the test
  // looks at the beam and the dragon instead.
  for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) row->node.SetActive(false);
  game.Wait(0.6f);
  EXPECT_FALSE(game.IsThere("IronDragon_Beam"));
  // Far less than the delay of 30 s, so the dragon goes because it has nothing to do and not
  // because its time is up.
  game.Wait(3.5f);
  EXPECT_FALSE(game.IsThere(kDragon));
}

TEST_F(ModulesTest, InABossFightALaserNeedsNoRowsButEndsWithoutATarget) {
  SetDelays(30);
  for (const auto& [gear, beam] : {std::pair{IronDragon, "IronDragon_Beam"}, {Drone, "Drone_Beam"}}) {
    EnterRange(7);
    // It keeps above the board, and so is never the target.
    game.Run("boss Boss_Spider");
    game.WaitUntil([] { return TheRun().IsBossBattle() && !TheRun().IsBossEnterEvent(); }, "the boss");
    TheBoard().SetMoveEnable(false);
    // Keeps the boss from acting while the laser is watched.
    TheRun().GetBoss()->SetEnabled(false);
    HardenRows();
    Take(gear, "Add");
    game.WaitUntil([&] { return game.IsThere(beam); }, "the laser");

    const Enemy& target = AddDummy({0, TopRow().GetTop() + 2});
    game.Wait(0.2f);
    // With the rows gone the dummy is the only target left, and the beam must stay on for it.
    for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) row->node.SetActive(false);
    game.Wait(0.6f);
    EXPECT_TRUE(game.IsThere(beam));
    EXPECT_GT(Lost(target), 0);

    target.node.Destroy();
    game.Wait(0.6f);
    // An enemy still around would be a good reason for the beam to go on, so this has to hold
    // before the next check means anything.
    ASSERT_EQ(TheRun().GetNearstEnemy(), nullptr);
    EXPECT_FALSE(game.IsThere(beam));
    game.Wait(3.5f);
    EXPECT_FALSE(game.IsThere(kDragon));
  }
}

TEST_F(ModulesTest, EveryDiggerStandsOnTheBoardAndCanDoAWorkersJob) {
  game.WaitForLobby();
  for (const DiggerData& row : DiggerData::DiggerDataList) game.Run("equip " + row.addr_key);
  EnterStill();
  for (const DiggerData& row : DiggerData::DiggerDataList) {
    EXPECT_TRUE(game.IsThere(row.addr_key));
    // Any digger may be added as a worker, also one whose own gear is a weapon. Experience above 0
    // then shows that digging has paid.
    TheBoard().AddWorker(row.addr_key);
  }
  game.WaitUntil([] { return TheRun().GetExp() > 0; }, "a digger's first star");
}

}  // namespace
}  // namespace velkaro
