#pragma once

#include <string>

namespace velkaro {
struct PlanetWeaponQuestData;
}

/// The planet-weapon quests as the quest view, the quest list and the reward show them.
namespace velkaro::PlanetWeaponQuestText {

/// The quest that is to be done next, or null once all are claimed.
const PlanetWeaponQuestData* Current();
/// Its lasting bonus, such as "Hive damage +25.0%", with the figure in `color`.
std::string Bonus(const PlanetWeaponQuestData& row, const std::string& color);
/// What it asks, with the progress below it.
std::string Goal(const PlanetWeaponQuestData& row);
/// "Popup/PopupBonusAbilitiesClear" with the number of quests.
std::string AllClear();

}  // namespace velkaro::PlanetWeaponQuestText
