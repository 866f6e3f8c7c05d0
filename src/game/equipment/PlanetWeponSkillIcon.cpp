/*
 * Draws a quest's bonus as layered pictures, with Describe laying them out and binding them to the
 * fields that SetData and SetEnable then change.
 */
#include "game/equipment/PlanetWeponSkillIcon.h"

#include "game/model/GameRoot.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element PlanetWeponSkillIcon::Describe(float size) {
  return ui::Widget<PlanetWeponSkillIcon>([size](PlanetWeponSkillIcon& icon) {
    // Sizes follow from `size`: at 100 the bonus picture is 72 and the lock 42.
    return ui::Stack(ui::Image("Equipment/Skill_Normal").Size(size).Bind(icon.normalBg),
                     ui::Image("Equipment/Skill_Unique").Size(size).Hidden().Bind(icon.uniqueBg),
                     ui::Image().Size(size * 0.72f).Bind(icon.skillIcon),
                     theme::Icon("Lock", size * 0.42f).Anchor(anchor::kBottomRight).At(4, -4).Bind(icon.lockIcon))
        .Size(size);
  });
}

void PlanetWeponSkillIcon::SetData(const PlanetWeaponQuestData& row) {
  using enum E_PlanetWeaponQuestRewardType;
  const bool isNormal = row.reward_type == PWQ_Worker_Exp_Up || row.reward_type == PWQ_All_Power_Up;
  normalBg->SetActive(isNormal);
  uniqueBg->SetActive(!isNormal);
  // A row of level 3 is locked at quest level 2 and open from 3 on.
  lockIcon->SetActive(GameRoot::UDS().GetPlanetWeaponQuestLevel() < row.level);
  skillIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Skill, EnumName(row.reward_type));
}

// Greys both discs, whichever is shown, so it can be called before or after SetData. The lock
// keeps its colour.
void PlanetWeponSkillIcon::SetEnable(bool enable) {
  normalBg->grey = !enable;
  uniqueBg->grey = !enable;
  skillIcon->node.grey = !enable;
}

}  // namespace velkaro
