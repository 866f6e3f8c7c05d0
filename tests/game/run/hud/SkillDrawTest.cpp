/*
 * Checks the rules by which skill cards, bonus gears, buffs and debuffs are drawn, against the
 * real tables and a run whose state is set by hand. Strict rules must hold in every one of many
 * draws, while odds are measured with ShareOf and compared within a margin. Cards are pointers to
 * table rows, so they can be compared with what Row returns.
 */
#include "game/run/hud/cards/SkillDraw.h"

#include "game/model/rules/Rules.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using enum E_GearType;
using SkillDraw::Skills;

// For odds of 0.1 the share over 400 draws strays by about 0.015, so a margin of 0.05 leaves more
// than three times that.
constexpr int kDraws = 400;

class SkillDrawTest : public ModelTest {
 protected:
  // The machine gun is the one gear taken so far; the tests change its count to make an upgrade
  // due or not.
  SkillDrawTest() {
    SetProgress(0, 6, 6);
    run->gearUpgrades[MachineGun] = 1;
    run->upgradedGears = {MachineGun};
  }

  static const SkillData* Row(E_SkillType skill) {
    return &SkillData::SkillDataList.Get(&SkillData::skill_type, skill);
  }
  static Skills Draw(bool withholdUpgrades = false) {
    return SkillDraw::SelectUniqueSkills(3, false, withholdUpgrades);
  }

  // Null when the gear is not among the cards, which is a normal result, as a draw deals only some
  // of the gears.
  static const SkillData* CardOf(const Skills& cards, E_GearType gear) {
    const auto found = std::ranges::find(cards, gear, &SkillData::gear_type);
    return found == cards.end() ? nullptr : *found;
  }

  static float ShareOf(const std::function<bool()>& happens) {
    int count = 0;
    for (int draw = 0; draw < kDraws; ++draw) count += happens();
    return static_cast<float>(count) / kDraws;
  }

  // A skill at its maximum level can no longer be drawn, so this empties the pool down to the rows
  // that do not match.
  void ExhaustSkills(const std::function<bool(const SkillData&)>& which) {
    for (const SkillData* row : SkillData::SkillDataList.Where(which))
      run->skillLevels[row->skill_type] = row->max_level;
  }
};

TEST_F(SkillDrawTest, ThreeCardsAreOfThreeGearsAndPowerUpOnlyWhatIsHeld) {
  for (int draw = 0; draw < kDraws; ++draw) {
    std::set<E_GearType> gears;
    for (const SkillData* card : Draw()) {
      gears.insert(card->gear_type);
      // The worker counts as held without having been taken. Any other gear may show up only as
      // the card that adds it.
      const bool isHeld = card->gear_type == MachineGun || card->gear_type == Worker;
      ASSERT_TRUE(isHeld || card->skill_type == GetAddSkillType(card->gear_type)) << EnumName(card->skill_type);
    }
    ASSERT_EQ(gears.size(), 3u);
  }
}

TEST_F(SkillDrawTest, AnUpgradeTakesTheGearsPlaceOnlyAtItsCounts) {
  // An upgrade is due after exactly 4, 10 and 14 cards: at 3 the gear still offers a normal card,
  // at 4 the upgrade, and at 5 a normal one again.
  for (const auto& [taken, isUpgrade] : {std::pair{3, false}, {4, true}, {5, false}, {10, true}, {14, true}}) {
    run->gearUpgrades[MachineGun] = taken;
    for (int draw = 0; draw < 20; ++draw) {
      if (const SkillData* card = CardOf(Draw(), MachineGun))
        ASSERT_EQ(SkillDraw::IsUpgrade(*card), isUpgrade) << taken;
    }
  }
}

TEST_F(SkillDrawTest, AWithheldUpgradeTakesItsGearOutOfHalfTheDraws) {
  run->gearUpgrades[MachineGun] = 4;
  const float always = ShareOf([] { return CardOf(Draw(), MachineGun) != nullptr; });
  const float withheld = ShareOf([] {
    const SkillData* card = CardOf(Draw(true), MachineGun);
    // Withholding must not slip in a normal card instead: either the upgrade is dealt or the gear
    // is missing.
    EXPECT_TRUE(!card || SkillDraw::IsUpgrade(*card));
    return card != nullptr;
  });
  EXPECT_NEAR(withheld, always / 2, 0.08f);
}

TEST_F(SkillDrawTest, EachNewGearLeadsOneFirstDraw) {
  Record().NewGearList = {Saw, Missile};
  // This draw is not a first one, so it must leave the list alone; the next must still lead with
  // the saw and strike only that off.
  Draw();
  EXPECT_EQ(SkillDraw::SelectUniqueSkills(3, true, false).front(), Row(E_SkillType::Saw_Add));
  EXPECT_EQ(Record().NewGearList, std::vector{Missile});
}

TEST_F(SkillDrawTest, AnEmptyPoolSpendsTheAttemptAndNoCardIsNoFailure) {
  ExhaustSkills([](const SkillData& row) { return row.skill_type != E_SkillType::Drone_Add; });
  // Three cards were asked for, but the only one left comes alone, without repeats or nulls to
  // fill the hand.
  EXPECT_EQ(Draw(), Skills{Row(E_SkillType::Drone_Add)});
  EXPECT_EQ(SkillDraw::SelectSkillByType(E_SelectSkillType::DefaultWeapon, {}), Row(E_SkillType::Drone_Add));
  EXPECT_EQ(SkillDraw::SelectSkillByType(E_SelectSkillType::Only_Worker, {}), nullptr);

  run->skillLevels[E_SkillType::Drone_Add] = Row(E_SkillType::Drone_Add)->max_level;
  EXPECT_EQ(Draw(), Skills{});
  EXPECT_EQ(SkillDraw::SelectUniqueSkillsForAdventureMode(3), Skills{});
}

TEST_F(SkillDrawTest, HeartsAreRareAndComeOnlyWhenTheyCanCount) {
  const auto buffs = [](E_SkillType skill, int lives, float speed) {
    return ShareOf([=] { return SkillDraw::GetRandomBuffSkillData(lives, speed) == Row(skill); });
  };
  const auto lostHearts = [](int lives) {
    return ShareOf([=] { return SkillDraw::GetRandomDebuffSkillData(lives) == Row(E_SkillType::Heart_Dec); });
  };
  // At 3 lives a heart could add nothing, so it never comes; at 2 it comes in about one draw of
  // ten. In the same way slowing down is offered at a speed of 1.5 but not at 1.4.
  EXPECT_EQ(buffs(E_SkillType::Heart_Inc, 3, 2), 0);
  EXPECT_NEAR(buffs(E_SkillType::Heart_Inc, 2, 2), 0.1f, 0.05f);
  EXPECT_EQ(buffs(E_SkillType::DownSpeed_Dec, 3, 1.4f), 0);
  EXPECT_GT(buffs(E_SkillType::DownSpeed_Dec, 3, 1.5f), 0.2f);
  // With one life left, losing a heart would end the run, so it is never drawn.
  EXPECT_EQ(lostHearts(1), 0);
  EXPECT_NEAR(lostHearts(2), 0.1f, 0.05f);
}

TEST_F(SkillDrawTest, DebuffsDifferAndNeverUndoTheirCardEvenFromAShortTable) {
  for (int draw = 0; draw < kDraws; ++draw) {
    const Skills debuffs = SkillDraw::DrawDebuffs({Row(E_SkillType::Saw_Add), Row(E_SkillType::JumpGauge_Inc)}, 3);
    ASSERT_TRUE(debuffs.at(0) && debuffs.at(1));
    ASSERT_NE(debuffs[0], debuffs[1]);
    ASSERT_NE(debuffs[1], Row(E_SkillType::JumpGauge_Dec));
  }

  // The rows are copied into the list before the table is replaced. What remains is a card and its
  // own opposite: the first card can get no debuff, and the null card gets none either.
  ReplaceRows<SkillData>({*Row(E_SkillType::JumpGauge_Inc), *Row(E_SkillType::JumpGauge_Dec)});
  EXPECT_EQ(SkillDraw::DrawDebuffs({Row(E_SkillType::JumpGauge_Inc), nullptr}, 3), (Skills{nullptr, nullptr}));
}

TEST_F(SkillDrawTest, TheBonusGearIsTheOneDueForAnUpgradeOrElseTheFavourite) {
  const auto bonus = [] { return SkillDraw::SelectSkillByType(E_SelectSkillType::DefaultWeapon, {}); };
  // At 5 neither gear is due for an upgrade, and the equal counts must still give the machine gun
  // every time.
  run->gearUpgrades[Drone] = run->gearUpgrades[MachineGun] = 5;
  EXPECT_EQ(ShareOf([&] { return bonus()->gear_type == MachineGun; }), 1);

  run->gearUpgrades[Drone] = 4;
  EXPECT_EQ(ShareOf([&] { return bonus()->gear_type == Drone; }), 1);
  EXPECT_TRUE(SkillDraw::IsUpgrade(*bonus()));

  run->gearUpgrades[Drone] = 1;
  // The worker now has the highest count of all, yet it must never be given as the bonus gear.
  run->gearUpgrades[Worker] = 6;
  EXPECT_EQ(ShareOf([&] { return bonus()->gear_type == Worker; }), 0);
}

}  // namespace
}  // namespace velkaro
