#pragma once

#include <vector>

#include "base/Enum.h"
#include "game/model/tables/SkillData.h"

namespace velkaro {

/// The pools of the bonus offer.
VELKARO_ENUM(E_SelectSkillType, DefaultWeapon = 0, Only_Worker, Only_PlanetWeapon);

/// Draws skill cards for the current run. A draw gives up after `kMaxAttempts` and yields what it has, which may be
/// nothing: late in a run there are fewer skills left than cards.
namespace SkillDraw {

using Skills = std::vector<const SkillData*>;

inline constexpr int kMaxAttempts = 500;

/// One of a gear's special upgrades.
bool IsUpgrade(const SkillData& skillData);
/// At 4, 10, 14, 20... cards of a gear, a special upgrade takes the place of its next one.
bool IsUpgradeAvailable(const SkillData& skillData);
/// The upgrade that replaces this card, or null.
const SkillData* TryGetUpgradedSkill(const SkillData& skillData);

/// A card each for different gears, in the order drawn. A run's first draw leads with the gear that was unlocked
/// longest ago and has never been offered. `withholdUpgrades` drops half of the upgrades, and their gears with them.
Skills SelectUniqueSkills(int targetCount, bool isFirstDraw, bool withholdUpgrades);
/// Different cards, of the planet weapons and the workers.
Skills SelectUniqueSkillsForAdventureMode(int targetCount);

/// These two are null when the table has none to give.
const SkillData* GetRandomBuffSkillData(int lives, float boardSpeed);
const SkillData* GetRandomDebuffSkillData(int lives);
/// A different debuff for each card, none of which undoes its card; null where none fits or there is no card.
Skills DrawDebuffs(const Skills& cards, int lives);

/// One card of the bonus offer, or null.
const SkillData* SelectSkillByType(E_SelectSkillType type, const Skills& excludedSkills);

}  // namespace SkillDraw
}  // namespace velkaro
