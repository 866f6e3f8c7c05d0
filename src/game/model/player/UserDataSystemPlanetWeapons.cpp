/*
 * Keeps the planet weapons and measures the quests about them. Quest progress is not counted as
 * things happen: it is summed from the levels and grades of the weapons held whenever it is asked
 * for. A change to how weapons level up therefore also changes the quest progress of existing
 * players. The free Coin_B grant is handled here too.
 */
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/PlanetWeaponQuestData.h"

namespace velkaro {
namespace {

int QuestProgress(const PlanetWeaponRecord& weapon, E_PlanetWeaponQuestType type) {
  switch (type) {
    case E_PlanetWeaponQuestType::Get:
      return 1;
    case E_PlanetWeaponQuestType::Upgrade:
      // With a maximum level of 10, grade 1 at level 3 gives 13. Level 10 and the following grade
      // at level 0 both give 10, so the step between grades counts for Evolve but adds nothing
      // here.
      return weapon.Level + weapon.Grade * Const::MAX_PLANET_WEAPON_LEVEL;
    case E_PlanetWeaponQuestType::Evolve:
      return weapon.Grade;
    default:
      return 0;
  }
}

}  // namespace

PlanetWeaponRecord* UserDataSystem::GetPlanetWeapon(E_GearType type) { return FindValue(userData.PlanetWeapons, type); }

std::vector<PlanetWeaponRecord> UserDataSystem::GetPlanetWeaponList() const {
  std::vector<PlanetWeaponRecord> weapons;
  for (const auto& [type, weapon] : userData.PlanetWeapons) weapons.push_back(weapon);
  return weapons;
}

void UserDataSystem::UnlockPlanetWeapon(E_GearType type) {
  // A weapon already held keeps its level and grade, so unlocking it again does no harm.
  userData.PlanetWeapons.try_emplace(type, PlanetWeaponRecord{.GearType = type});
}

void UserDataSystem::LevelUpPlanetWeapon(E_GearType type) {
  PlanetWeaponRecord* weapon = GetPlanetWeapon(type);
  if (!weapon) return;
  // At the maximum level the next step raises the grade and starts over at level 0. The price is
  // not taken here.
  if (weapon->Level < Const::MAX_PLANET_WEAPON_LEVEL) {
    ++weapon->Level;
  } else {
    weapon->Level = 0;
    ++weapon->Grade;
  }
}

void UserDataSystem::RecieveFreePlanetCoin() {
  // Sets the date back by the longest span that offline rewards cover, as if the player had been
  // away for that long.
  userData.OfflineRewardDate = TimeSystem::GetCurTime().AddMinutes(-Const::MAX_OFFLINE_REWARD_TIME);
  userData.IsRecieveFreePlanetCoin = true;
  AddItem(E_ItemType::Coin_B, kFreePlanetCoins);
  // Saved last, so that the date, the flag and the coins are written together.
  Save(true);
}

int UserDataSystem::GetPlanetWeaponQuestCount(E_PlanetWeaponQuestType type) const {
  int count = 0;
  for (const auto& [gear, weapon] : userData.PlanetWeapons) count += QuestProgress(weapon, type);
  return count;
}

bool UserDataSystem::IsCompletePlanetWeaponQuest() const {
  const PlanetWeaponQuestData* quest = PlanetWeaponQuestData::PlanetWeaponQuestDataList.Find(
      &PlanetWeaponQuestData::level, userData.PlanetWeaponQuestLevel + 1);
  // PlanetWeaponQuestLevel is the last level finished, so at 3 the row of level 4 is checked.
  // After the last quest there is no row and the answer is false.
  return quest && GetPlanetWeaponQuestCount(quest->type) >= quest->count;
}

}  // namespace velkaro
