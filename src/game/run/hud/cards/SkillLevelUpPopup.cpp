/*
 * Builds the plain level-up screen under the key by which `ShowBonusSelectPopup` opens it.
 * Dealing, picking and closing stay with the base class; its own `Start` only decides whether the
 * footer tip, built hidden, is shown.
 */
#include "game/run/hud/cards/SkillLevelUpPopup.h"

#include "game/run/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

// Has to equal the number of rounds in `kScript`, in SkillSelectRootPopup.cpp.
constexpr int kScriptedCards = 3;

const Template kLevelUp{"PopupLevelUp", SkillLevelUpPopup::Build};

}  // namespace

void PopupManager::ShowBonusSelectPopup() {
  Attempt("ShowBonusSelectPopup", [this] { AddHoldingRun<SkillLevelUpPopup>("PopupLevelUp").ShowBonusUpgrade(); });
}

void SkillLevelUpPopup::Build(Node& root) {
  auto& popup = root.Add<SkillLevelUpPopup>();
  const ui::Element tip =
      ui::Row({.gap = 12}, theme::Icon("Star", 56), theme::Text(Term("Popup/PopupLevelUp_Tip"), theme::Style::Body));
  popup.BuildScreen({.title = Term("Popup/PopupLevelUp_Title"),
                     .titleColor = theme::kGold,
                     .subtitle = theme::Text(Term("Popup/PopupLevelUp_Choose")).FontSize(34),
                     .footer = ui::Element(tip).Name("Tip").Hidden().Bind(popup.tipObj)});
}

void SkillLevelUpPopup::Start() {
  SkillSelectRootPopup::Start();
  const GameManager& game = GameManager::Instance();
  // Counts 1 to 3 belong to the script's rounds 0 to 2, so 4 is the first that shows the tip.
  tipObj->SetActive(game.IsFirstGame() && game.GetGearUpgradeCountAll() > kScriptedCards);
}

}  // namespace velkaro
