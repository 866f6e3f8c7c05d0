/*
 * Builds and fills two panels: one for the next quest, with its level, icon and goal, and one with
 * the closing text for when all quests are claimed. The quest panel reads the current row each
 * time it is enabled and again when the quest list it opened closes. Both open the same list.
 */
#include "game/equipment/PlanetWeaponQuestView.h"

#include "game/equipment/PlanetWeaponQuestText.h"
#include "game/equipment/PlanetWeponSkillIcon.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// Must equal the name under which the list popup registers its template.
constexpr const char* kListKey = "PopupPlanetWeaponSkillList";

ui::Element Level(Ref<Label>& text) {
  return ui::Column({.gap = -10}, theme::Text(Term("Equipment/Quest"), Style::Small).Tint(theme::kLilac),
                    theme::Text(Style::Title).FontSize(48).Bind(text))
      .Width(96);
}

}  // namespace

ui::Element PlanetWeaponQuestView::Describe(bool opensList) {
  return ui::Widget<PlanetWeaponQuestView>([opensList](PlanetWeaponQuestView& view) {
    const auto content = ui::Row({.gap = 16, .justify = Align::Start}, Level(view.questLevelText),
                                 PlanetWeponSkillIcon::Describe(96).Bind(view.planetWeponSkillIcon),
                                 theme::Text(Style::Label).AlignText(TextAlign::Left).Flex().Bind(view.questNameText));
    // The shine and the dot are added after the content, so they lie over it; SetData turns both
    // on when the quest can be claimed.
    const auto panel = theme::Panel(content)
                           .Height(130)
                           .Add(theme::Shine().Bind(view.questCompleteEff))
                           .Add(theme::RedDot().Bind(view.redDot));
    if (!opensList) return ui::Element(panel).Name("PlanetWeaponQuest");
    return theme::Tappable("Btn_PlanetWeaponQuest", panel).OnTap(view, &PlanetWeaponQuestView::OnClickInfo);
  });
}

void PlanetWeaponQuestView::UpdateUI() {
  if (const PlanetWeaponQuestData* quest = PlanetWeaponQuestText::Current()) SetData(*quest);
}

void PlanetWeaponQuestView::SetData(const PlanetWeaponQuestData& row) {
  planetWeponSkillIcon->SetData(row);
  questLevelText->SetText(std::to_string(row.level));
  questNameText->SetText(PlanetWeaponQuestText::Goal(row));
  // This asks the player's data and not `row`, so the marks only fit when `row` is the current
  // quest.
  const bool isComplete = GameRoot::UDS().IsCompletePlanetWeaponQuest();
  redDot->SetActive(isComplete);
  if (questCompleteEff) questCompleteEff->SetActive(isComplete);
}

void PlanetWeaponQuestView::OnClickInfo() {
  Attempt("PlanetWeaponQuestView::OnClickInfo", [this] {
    // A quest may be claimed while the list is open, which moves the current quest on, so the view
    // is read again as the list closes.
    PopupManager::Instance().Add<RootPopup>(kListKey).SetOnWillCloseListener(
        Bind(*this, &PlanetWeaponQuestView::UpdateUI));
  });
}

ui::Element PlanetWeaponBuffView::Describe() {
  return ui::Widget<PlanetWeaponBuffView>([](PlanetWeaponBuffView& view) {
    const auto content =
        ui::Row({.gap = 16}, ui::Image("Equipment/Skill_Unique").Size(96).Add(theme::Icon("Check", 56)),
                theme::Text(Style::Label).Flex().Bind(view.enableBuffCountText));
    return theme::Tappable("Btn_PlanetWeaponBuff", theme::Panel(content).Height(130).Add(theme::Shine()))
        .OnTap(view, &PlanetWeaponBuffView::OnClickInfo);
  });
}

// The text depends on the size of the quest table and not on progress, so it is set just once.
void PlanetWeaponBuffView::Awake() { enableBuffCountText->SetText(PlanetWeaponQuestText::AllClear()); }

void PlanetWeaponBuffView::OnClickInfo() {
  // No close listener is needed, since nothing claimed in the list could change this text.
  Attempt("PlanetWeaponBuffView::OnClickInfo", [] { PopupManager::Instance().Add<RootPopup>(kListKey); });
}

}  // namespace velkaro
