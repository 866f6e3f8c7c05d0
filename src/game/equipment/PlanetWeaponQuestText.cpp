/*
 * Finds the player's next quest and turns quest rows into localised text.
 */
#include "game/equipment/PlanetWeaponQuestText.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/PlanetWeaponQuestData.h"

namespace velkaro::PlanetWeaponQuestText {

const PlanetWeaponQuestData* Current() {
  // The stored level counts claimed quests, so 0 looks for the row of level 1.
  return PlanetWeaponQuestData::PlanetWeaponQuestDataList.Find(&PlanetWeaponQuestData::level,
                                                               GameRoot::UDS().GetPlanetWeaponQuestLevel() + 1);
}

std::string Bonus(const PlanetWeaponQuestData& row, const std::string& color) {
  // The term holds "{0}" twice: the first becomes the colour, which leaves the second for the
  // figure. A reward_value of 0.25 reads "25.0". The order of the two calls therefore matters.
  const std::string text = Text::ReplaceFirst(Term(fmt::format("Desc/{}", row.reward_type)), "{0}", color);
  return Text::ReplaceFirst(text, "{0}", fmt::format("{:.1f}", row.reward_value * 100));
}

std::string Goal(const PlanetWeaponQuestData& row) {
  const std::string goal = Term(fmt::format("Desc/PWQ_{}", row.type), row.count);
  return fmt::format("{}\n<color=#FF8A3C>({}/{})</color>", goal, GameRoot::UDS().GetPlanetWeaponQuestCount(row.type),
                     row.count);
}

std::string AllClear() {
  return Text::ReplaceFirst(Term("Popup/PopupBonusAbilitiesClear"), "{0}",
                            std::to_string(PlanetWeaponQuestData::PlanetWeaponQuestDataList.size()));
}

}  // namespace velkaro::PlanetWeaponQuestText
