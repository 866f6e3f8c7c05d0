/*
 * Builds one row of the quest list and colours it by the player's progress. SetData stores the
 * quest and draws it; after a claim the list popup calls UpdateUI on its rows, which compares the
 * stored quest with the claimed level again.
 */
#include "game/equipment/PlanetWeaponSkillListItem.h"

#include "game/equipment/PlanetWeaponQuestText.h"
#include "game/equipment/PlanetWeponSkillIcon.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr Color kClaimedText = Color::Hex(0xfffef3);
constexpr Color kLockedText = Color::Hex(0x777777);
constexpr Color kClaimedOutline = Color::Hex(0xb95700);

}  // namespace

ui::Element PlanetWeaponSkillListItem::Describe() {
  return ui::Widget<PlanetWeaponSkillListItem>([](PlanetWeaponSkillListItem& item) {
    const auto level = ui::Image("Equipment/Quest_Badge")
                           .Size(84)
                           .Bind(item.levelIcon)
                           .Add(theme::Text(theme::Style::Heading).At(0, 2).Bind(item.questLevelText));
    const auto row = ui::Row({.gap = 18, .justify = Align::Start}, level,
                             PlanetWeponSkillIcon::Describe(92).Bind(item.planetWeponSkillIcon),
                             // A long bonus takes a second line rather than shrink.
                             theme::Text(theme::Style::Label)
                                 .FontSize(26)
                                 .AlignText(TextAlign::Left)
                                 .Wrap()
                                 .Flex()
                                 .FillHeight()
                                 .Bind(item.skillDescText));
    // The glow lies behind the panel and reaches 10 units past it, so only its rim shows.
    return ui::Stack(ui::Image("Equipment/Quest_Glow").Fill(-10).Hidden().Bind(item.glowEffect),
                     theme::Panel(row).FillWidth().Height(120))
        .FillWidth();
  });
}

void PlanetWeaponSkillListItem::SetData(const PlanetWeaponQuestData& row) {
  // Only the address is kept, so the row must outlive this item, as rows of the quest table do.
  data = &row;
  UpdateUI();
}

void PlanetWeaponSkillListItem::UpdateUI() {
  if (!data) return;
  const int claimed = GameRoot::UDS().GetPlanetWeaponQuestLevel();
  // With 3 quests claimed, levels 1 to 3 count as claimed, level 4 is locked but glows as the next
  // one, and level 5 onwards is locked without a glow.
  const bool isClaimed = claimed >= data->level;
  planetWeponSkillIcon->SetData(*data);
  planetWeponSkillIcon->SetEnable(isClaimed);
  levelIcon->node.grey = !isClaimed;
  questLevelText->SetText(std::to_string(data->level));
  questLevelText->style.outlineColor = isClaimed ? kClaimedOutline : kLockedText;
  skillDescText->color = isClaimed ? kClaimedText : kLockedText;
  // The figure's colour is passed as text because it goes into the markup of the string; the
  // locked one matches kLockedText.
  skillDescText->SetText(PlanetWeaponQuestText::Bonus(*data, isClaimed ? "#C1DA5A" : "#777777"));
  glowEffect->SetActive(claimed + 1 == data->level);
}

}  // namespace velkaro
