/*
 * Builds the analytics events of the adventure and hands them to Const for sending. The events
 * about a run look up the object's table row and then walk the ship's digger and planet weapon
 * slots, turning what is aboard into numbered keys. These lookups run inside Attempt, while the
 * parameter list lives outside it and the send comes after it. A lookup that throws therefore cuts
 * the description short, but the event still goes out with what was gathered so far.
 */
#include "game/model/player/AdventureLog.h"

#include "engine/scene/Action.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

// The number is the one in the reported key, so the Machine piece goes out as "b_3" and the left
// weapon as "b_1". Changing a number gives that part's data another key.
constexpr std::pair<E_BoardModulePartsType, int> kReportedSlots[] = {{E_BoardModulePartsType::Machine, 3},
                                                                     {E_BoardModulePartsType::Floor, 4},
                                                                     {E_BoardModulePartsType::Weapon_L, 1},
                                                                     {E_BoardModulePartsType::Weapon_R, 2}};

// Takes the result of a record lookup, null when the player holds no such thing. The throw ends
// the description in the caller's Attempt, leaving the parameters already added in place.
std::string GradeOf(const auto* record) {
  if (!record) throw std::out_of_range("The ship carries something that the player does not hold");
  return std::to_string(record->Grade);
}

void AddDiggers(HvParameters& parameters, const SpaceShipRecord& ship) {
  for (int slot = 0; const int diggerIdx : ship.DiggerSlot) {
    // The counter advances for empty slots too, so the key names the place on the ship. With
    // digger 5 in the first slot and nothing in the second, this gives d1 = 5, d1_lv = its grade,
    // and a bare d2.
    const std::string key = fmt::format("d{}", ++slot);
    if (diggerIdx <= SpaceShipRecord::kNoDigger) {
      parameters.emplace_back(key);
      continue;
    }
    parameters.emplace_back(key, std::to_string(diggerIdx));
    parameters.emplace_back(key + "_lv", GradeOf(GameRoot::UDS().GetDigger(diggerIdx)));
  }
}

void AddPlanetWeapons(HvParameters& parameters, const SpaceShipRecord& ship) {
  for (int slot = 0; const E_GearType weapon : ship.PlanetWeaponSlot) {
    const std::string key = fmt::format("p{}", ++slot);
    if (weapon == E_GearType::None) {
      parameters.emplace_back(key);
      continue;
    }
    // Reports the index of the weapon's gear row, not the number of its enum value.
    parameters.emplace_back(key, std::to_string(GearData::GearDataList.Get(&GearData::gear_type, weapon).index));
    parameters.emplace_back(key + "_lv", GradeOf(GameRoot::UDS().GetPlanetWeapon(weapon)));
  }
}

void AddBoardModules(HvParameters& parameters) {
  UserDataSystem& player = GameRoot::UDS();
  for (const auto& [parts, slot] : kReportedSlots) {
    // A part with nothing equipped adds no key at all, unlike an empty digger or weapon slot,
    // which sends its key without a value.
    if (const BoardModuleRecord* piece = player.GetBoardModule(player.GetEquippedBoardModule(parts))) {
      parameters.emplace_back(fmt::format("b_{}", slot), piece->Index);
    }
  }
}

void SendRewardLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType, std::string types) {
  HvParameters parameters;
  Attempt("Failed to describe the adventure result", [&] {
    const auto& row = AdventueObjectData::AdventueObjectDataList.Get(&AdventueObjectData::type, objectType);
    // Assigns the whole list, so it has to come before the helpers that append to it.
    parameters = {{"id", std::to_string(row.index)}, {"types", types}};
    AddDiggers(parameters, ship);
    AddPlanetWeapons(parameters, ship);
    if (Conditions::Menu_IsBoardOpen()) AddBoardModules(parameters);
  });
  // Stays outside the Attempt, so a failed lookup shortens the event but does not suppress it.
  Const::SendAdventureLog("m_gal_exp_reward", std::move(parameters));
}

}  // namespace

void SendAdventureEndLog(const AdventureRecord& endedSeason) {
  // Not through SendAdventureLog, which would ask for the record in the middle of its renewal.
  Const::SendLog("m_gal_end",
                 {{"gal_lv", std::to_string(endedSeason.UnlockedSpace)},
                  {"space_lv", std::to_string(endedSeason.SpaceShip.Level)},
                  {"round", endedSeason.Season}},
                 true, false);
}

void SendPassQuestCompleteLog(const AdventureQuestData& questData, const AdventurePassRecord& pass) {
  Const::SendAdventureLog("m_gal_pass_quest", {{"mission_idx", questData.index}, {"pass_idx", pass.Level}});
}

void SendAdventureFailureLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType) {
  SendRewardLog(ship, objectType, "0");
}

void SendAdventureRewardLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType) {
  SendRewardLog(ship, objectType, "1");
}

void SendAdventureExploreLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType) {
  HvParameters parameters;
  Attempt("Failed to describe the adventure start", [&] {
    const auto& row = AdventueObjectData::AdventueObjectDataList.Get(&AdventueObjectData::type, objectType);
    parameters = {{"id", std::to_string(row.index)}};
    AddDiggers(parameters, ship);
    AddPlanetWeapons(parameters, ship);
  });
  Const::SendAdventureLog("m_gal_exp", std::move(parameters));
}

}  // namespace velkaro
