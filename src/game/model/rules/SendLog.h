// The way out for every analytics event. None of these throws: failures are logged.
#pragma once

#include <string>
#include <vector>

#include "game/model/ports/HvParameter.h"
#include "game/model/tables/StoreData.h"

namespace velkaro::Const {

/// Sends an event at once, except that one `withDefaultLog` (the player's chapter, stage and level) waits for the
/// save record to be loaded.
void SendLog(std::string eventName, std::vector<HvParameter> parameters, bool withDefaultLog, bool withAbTestLog);
/// The player's group in each running A/B test.
std::vector<HvParameter> GetAbTestLogParameters();

void SendUseCrystalLog(const StoreData& data);
void SendUseCrystalLog(int useType, int price);
/// Sends an event with the player's progress in the adventure and its pass.
void SendAdventureLog(std::string eventName, std::vector<HvParameter> parameters);

}  // namespace velkaro::Const
