/*
 * Offers two cards, with a plate below each for the debuff that comes with it. The base class
 * deals the cards, and `RefreshSkillCard` then draws debuffs to suit them, at the start as well as
 * after a reroll. On a pick, `AfterSelectSkill` looks up the card's slot and gives the run the
 * debuff of that slot too. Cards, plates and debuffs are matched by slot alone, so they have to
 * stay in the same order.
 */
#include "game/run/hud/cards/SkillLevelUpWithDebuffPopup.h"

#include "engine/render/Label.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/run/hud/cards/SkillDraw.h"
#include "game/widgets/DynamicImage.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

const Template kEventLevelUp{"PopupEventgameLevelUp", SkillLevelUpWithDebuffPopup::Build};

}  // namespace

void SkillLevelUpWithDebuffPopup::Build(Node& root) {
  auto& popup = root.Add<SkillLevelUpWithDebuffPopup>();
  const auto debuff = [&popup](int) {
    return ui::Image("UI/Panel")
        .Size(Item_SkillCard::kWidth - 60, 92)
        .Margin({0, -8, 0, 12})
        .Padding({20, 0, 20, 8})
        .Add(ui::Row({.gap = 14}, ui::Image().Size(68).With<DynamicImage>().Bind(popup.debuffIcons),
                     theme::Text().Tint(theme::kRed).FontSize(32).MaxLines(2).Bind(popup.debuffDescTexts)))
        .Bind(popup.debuffObjs);
  };
  popup.BuildScreen({.title = Term("Popup/PopupLevelUp_Title"),
                     .titleColor = theme::kGold,
                     .subtitle = theme::Text(Term("Popup/PopupLevelUp_Choose_Debuff")).FontSize(34),
                     .cardCount = 2,
                     .cardFooter = debuff});
}

void SkillLevelUpWithDebuffPopup::RefreshSkillCard() {
  // The base goes first, since the debuffs are drawn for what the cards hold after the deal.
  SkillSelectRootPopup::RefreshSkillCard();
  SetDebuffSkill();
}

void SkillLevelUpWithDebuffPopup::SetDebuffSkill() {
  SkillDraw::Skills cards;
  for (const auto& card : skillCards) cards.push_back(card->GetSkillData());
  debuffs = SkillDraw::DrawDebuffs(cards, GameManager::Instance().GetBoard().GetLives());
  for (size_t slot = 0; slot < debuffs.size(); ++slot) {
    // A null debuff hides the plate; its old text and picture stay in it unseen.
    debuffObjs.at(slot)->SetActive(debuffs[slot] != nullptr);
    if (!debuffs[slot]) continue;
    debuffDescTexts.at(slot)->SetText(Item_SkillCard::DescriptionOf(*debuffs[slot]));
    debuffIcons.at(slot)->SetImage(E_AtlasType::Skill, debuffs[slot]->skill_type);
  }
}

void SkillLevelUpWithDebuffPopup::AfterSelectSkill(const SkillData& skillData) {
  // Compares addresses, not contents, so the pick has to be the very row that the card holds. A
  // pick in slot 1 takes `debuffs.at(1)`.
  const auto card = std::ranges::find(skillCards, &skillData, [](const auto& each) { return each->GetSkillData(); });
  if (const SkillData* debuff = debuffs.at(card - skillCards.begin())) GameManager::Instance().AddSkill(*debuff, true);
}

}  // namespace velkaro
