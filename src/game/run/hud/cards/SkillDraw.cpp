/*
 * Draws random skill cards for normal runs, adventures, the bonus offer, and buffs and debuffs.
 * Most draws share one pattern: pick a row, reject it if it clashes with what was drawn or
 * excluded, swap it for a special upgrade if its gear is due, and retry up to a limit. The outcome
 * depends on the cards taken so far in the run, which decide upgrades and the favourite gear.
 * Nothing is granted here; the one change to stored data is that a first draw uses up an entry of
 * NewGearList.
 */
#include "game/run/hud/cards/SkillDraw.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"

namespace velkaro::SkillDraw {
namespace {

constexpr float kAddChance = 0.3f;
constexpr float kWithholdChance = 0.5f;
constexpr float kHeartChance = 0.1f;
/// A board slower than this is not offered a brake.
constexpr float kSlowBoard = 1.5f;
/// A buff and the debuff that undoes it are this far apart.
constexpr int kOppositeDistance = 100000;
/// From this many cards on, a gear is the player's favourite.
constexpr int kFavouriteCount = 3;
constexpr float kFavouriteAddChance = 0.5f;

int CardsTaken(E_GearType gear) { return GameRoot::Run().GetGearUpgradeCount(gear); }

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

Skills Where(Skills skills, const std::function<bool(const SkillData&)>& keep) {
  std::erase_if(skills, [&](const SkillData* row) { return !keep(*row); });
  return skills;
}

Skills OfGear(Skills skills, E_GearType gear) {
  return Where(std::move(skills), [gear](const SkillData& row) { return row.gear_type == gear; });
}

const SkillData* PickFrom(const Skills& skills) { return skills.empty() ? nullptr : Random::Pick(skills); }

// The rows open to a draw, split by kind so that the chance of an add card does not depend on how
// many rows each kind has.
struct Pools {
  Skills add;
  Skills powerUp;

  /// Null when the lot falls on an empty pool.
  const SkillData* Draw(float addChance = kAddChance) const {
    // An empty `add` falls through to `powerUp`, but not the other way round: with only `add`
    // filled, a lot of 0.8 against a chance of 0.3 gives null. Callers must be ready to try again.
    return PickFrom(Random::Value() <= addChance && !add.empty() ? add : powerUp);
  }
};

const SkillData* TakeNewGear() {
  std::vector<E_GearType>& newGears = GameRoot::UDS().GetUD().NewGearList;
  if (newGears.empty()) return nullptr;
  const Skills rows = OfGear(Const::GetAddSkills(), newGears.front());
  // The entry goes even if no add row matches its gear, so such a gear cannot block those behind
  // it.
  newGears.erase(newGears.begin());
  return rows.empty() ? nullptr : rows.front();
}

Skills WarnIfShort(Skills drawn, int targetCount) {
  // The message marks a draw that used up its attempts. The short list is still returned, so
  // callers must cope with fewer cards than they asked for.
  if (std::ssize(drawn) < targetCount) Log::Info("SelectUniqueSkills Infinite Loop");
  return drawn;
}

/// `heart` comes only by its own small chance, and only if `mayBeHeart`.
const SkillData* DrawUtility(Skills candidates, E_SkillType heart, bool mayBeHeart) {
  const Skills hearts = Where(candidates, [heart](const SkillData& row) { return row.skill_type == heart; });
  if (mayBeHeart && Random::Value() <= kHeartChance && !hearts.empty()) return hearts.front();
  // Hearts are left out of the even pick, which keeps their chance at 10% and rules them out
  // altogether when `mayBeHeart` is false.
  return PickFrom(Where(std::move(candidates), [heart](const SkillData& row) { return row.skill_type != heart; }));
}

bool Undoes(const SkillData& debuff, const SkillData& card) {
  // The order of the arguments matters: a debuff numbered 100005 undoes card 5, but swapped they
  // differ by -100000 and do not match.
  return static_cast<int>(debuff.skill_type) - static_cast<int>(card.skill_type) == kOppositeDistance;
}

bool IsInBonusPool(E_GearType gear, E_SelectSkillType type) {
  if (type == E_SelectSkillType::Only_Worker) return gear == E_GearType::Worker;
  if (type == E_SelectSkillType::DefaultWeapon) {
    return !Const::IsAdventureMode() && gear != E_GearType::Worker && !IsPlanetWeapon(gear);
  }
  if (!IsPlanetWeapon(gear)) return false;
  // Outside an adventure the player's equipped weapon decides. Within one, the slots of the
  // adventure's own ship do, and without a record no planet weapon qualifies.
  if (!Const::IsAdventureMode()) return GameRoot::UDS().IsEquipedPlanetWeapon(gear);
  const AdventureRecord* adventure = GameRoot::UDS().GetAdventureRecord();
  return adventure && Contains(adventure->SpaceShip.PlanetWeaponSlot, gear);
}

/// The first of the gears with the most cards, or `None`.
E_GearType FindFavouriteGear() {
  const std::vector<E_GearType> gears = EnumValues<E_GearType>();
  const E_GearType most = *std::ranges::max_element(gears, {}, CardsTaken);
  return CardsTaken(most) >= kFavouriteCount ? most : E_GearType::None;
}

/// Leans towards a gear whose upgrade is due, and then towards the favourite.
const SkillData* DrawBonusWeapon(const Pools& pools) {
  // This returns the plain row; SelectSkillByType swaps it for the upgrade afterwards.
  if (const SkillData* due = PickFrom(Where(pools.powerUp, IsUpgradeAvailable))) return due;
  const E_GearType gear = FindFavouriteGear();
  if (gear != E_GearType::None) {
    const Pools favourite{OfGear(pools.add, gear), OfGear(pools.powerUp, gear)};
    // A miss is not final: if the lot falls on an empty half of the favourite's rows, the draw
    // goes on with the full pools.
    if (const SkillData* row = favourite.Draw(kFavouriteAddChance)) return row;
    Log::Info("Error selecting default weapon skill: {} has no card in the pool", gear);
  }
  return pools.Draw();
}

}  // namespace

bool IsUpgrade(const SkillData& skillData) { return Text::Contains(EnumName(skillData.skill_type), "_Upgrade_"); }

bool IsUpgradeAvailable(const SkillData& skillData) {
  const int taken = CardsTaken(skillData.gear_type);
  // The test for more than zero is needed because 0 % 10 is 0, which would make an untouched gear
  // due. With 14 cards the remainder is 4 and an upgrade is due; with 15 it is not.
  return taken > 0 && (taken % 10 == 0 || taken % 10 == 4);
}

const SkillData* TryGetUpgradedSkill(const SkillData& skillData) {
  // A gear that is due but has no upgrade rows also gives null, and the caller keeps the plain
  // card.
  return IsUpgradeAvailable(skillData) ? PickFrom(Const::GetUpgradeSkills(skillData)) : nullptr;
}

Skills SelectUniqueSkills(int targetCount, bool isFirstDraw, bool withholdUpgrades) {
  const Pools pools{Const::GetAddSkillsWithWorker(), Const::GetPowerUpSkills()};
  Skills drawn;
  std::vector<E_GearType> usedGears;
  if (const SkillData* newGear = isFirstDraw ? TakeNewGear() : nullptr) {
    drawn.push_back(newGear);
    // The new gear fills one of the wanted places, and marking it as used keeps the loop from
    // drawing a second card for it.
    usedGears.push_back(newGear->gear_type);
  }

  for (int attempt = 0; attempt < kMaxAttempts && std::ssize(drawn) < targetCount; ++attempt) {
    const SkillData* row = pools.Draw();
    if (!row || Contains(usedGears, row->gear_type)) continue;
    // The gear is marked before the withholding lot. Otherwise a withheld gear could come up again
    // on a later attempt, and its upgrade would slip through more than half of the time.
    usedGears.push_back(row->gear_type);
    const SkillData* upgrade = TryGetUpgradedSkill(*row);
    if (upgrade && withholdUpgrades && Random::Value() < kWithholdChance) continue;
    drawn.push_back(upgrade ? upgrade : row);
  }
  return WarnIfShort(std::move(drawn), targetCount);
}

Skills SelectUniqueSkillsForAdventureMode(int targetCount) {
  const Skills pool = Const::GetPowerUpSkillsForAdventureMode();
  Skills drawn;
  for (int attempt = 0; attempt < kMaxAttempts && std::ssize(drawn) < targetCount; ++attempt) {
    const SkillData* row = PickFrom(pool);
    // Only rows are compared here, not gears, so one draw may hold two different cards of the same
    // gear.
    if (!row || Contains(drawn, row)) continue;
    if (const SkillData* upgrade = TryGetUpgradedSkill(*row)) row = upgrade;
    // The second check is needed because two different plain rows can lead to the same upgrade.
    if (!Contains(drawn, row)) drawn.push_back(row);
  }
  return WarnIfShort(std::move(drawn), targetCount);
}

const SkillData* GetRandomBuffSkillData(int lives, float boardSpeed) {
  const auto isOffered = [boardSpeed](const SkillData& row) {
    // At a board speed of 1.4 the DownSpeed_Dec row is left out; at exactly 1.5 it is in.
    return Const::IsBuff(row.skill_type) && (row.skill_type != E_SkillType::DownSpeed_Dec || boardSpeed >= kSlowBoard);
  };
  return DrawUtility(Where(Const::GetUtilitySkills(), isOffered), E_SkillType::Heart_Inc,
                     lives < Const::MAX_LIFE_COUNT);
}

const SkillData* GetRandomDebuffSkillData(int lives) {
  const auto isDebuff = [](const SkillData& row) { return Const::IsDebuff(row.skill_type); };
  // With one life left, the debuff that takes a heart is never drawn.
  return DrawUtility(Where(Const::GetUtilitySkills(), isDebuff), E_SkillType::Heart_Dec, lives > 1);
}

Skills DrawDebuffs(const Skills& cards, int lives) {
  Skills debuffs;
  for (const SkillData* card : cards) {
    const SkillData* fitting = nullptr;
    for (int attempt = 0; card && !fitting && attempt < kMaxAttempts; ++attempt) {
      const SkillData* debuff = GetRandomDebuffSkillData(lives);
      if (debuff && !Contains(debuffs, debuff) && !Undoes(*debuff, *card)) fitting = debuff;
    }
    // Null is pushed as well, so that each debuff keeps the same index as its card.
    debuffs.push_back(fitting);
  }
  return debuffs;
}

const SkillData* SelectSkillByType(E_SelectSkillType type, const Skills& excludedSkills) {
  const auto isInPool = [type](const SkillData& row) { return IsInBonusPool(row.gear_type, type); };
  const Pools pools{Where(Const::GetAddSkills(), isInPool), Where(Const::GetPowerUpSkills(), isInPool)};
  // Two empty pools end the search at once, as no attempt could succeed. A single empty one does
  // not, since a draw that misses may be followed by one that hits.
  for (int attempt = 0; attempt < kMaxAttempts && !(pools.add.empty() && pools.powerUp.empty()); ++attempt) {
    const SkillData* row = type == E_SelectSkillType::DefaultWeapon ? DrawBonusWeapon(pools) : pools.Draw();
    if (!row || Contains(excludedSkills, row)) continue;
    const SkillData* upgrade = TryGetUpgradedSkill(*row);
    return upgrade ? upgrade : row;
  }
  Log::Info("SelectSkillByType Infinite Loop for selectSkillType: {}", type);
  return nullptr;
}

}  // namespace velkaro::SkillDraw
