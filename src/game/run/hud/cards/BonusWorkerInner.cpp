/*
 * Fills up to three display-only cards, one draw per bonus pool, and keeps the drawn rows in the
 * same order as the cards. RefreshSkillCard needs the cards that Describe binds; the popup then
 * reads the rows back to grant them.
 */
#include "game/run/hud/cards/BonusWorkerInner.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/run/hud/cards/SkillDraw.h"

namespace velkaro {

ui::Element BonusWorkerInner::Describe(BonusWorkerInner& inner) {
  const auto card = [&](int slot) { return Item_SkillCard::Make(slot).Bind(inner.skillCards); };
  return ui::Column({.gap = 20}, ui::Repeat(kMaxCards, card));
}

void BonusWorkerInner::RefreshSkillCard() {
  skills.clear();
  const auto draw = [this](E_SelectSkillType type) {
    const SkillData* row = SkillDraw::SelectSkillByType(type, skills);
    if (!row) return;
    // The size before the push is the next free slot, so a pool that gives nothing leaves no gap:
    // if the first draw fails, the second lands in slot 0.
    skillCards.at(skills.size())->SetData(*row);
    skills.push_back(row);
  };
  const bool isAdventure = Const::IsAdventureMode();
  draw(E_SelectSkillType::Only_Worker);
  if (!isAdventure) draw(E_SelectSkillType::DefaultWeapon);
  if (isAdventure || GameRoot::UDS().GetEquipedPlanetWeapon() != E_GearType::None) {
    draw(E_SelectSkillType::Only_PlanetWeapon);
  }
}

}  // namespace velkaro
