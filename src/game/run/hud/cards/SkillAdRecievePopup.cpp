/*
 * Shows the granted rows on up to three cards under a headline with confetti, in an overlay that a
 * tap closes. It changes nothing in the run.
 */
#include "game/run/hud/cards/SkillAdRecievePopup.h"

#include "game/run/hud/Celebration.h"
#include "game/run/hud/cards/BonusWorkerInner.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

const Template kAdRecieve{"PopupIngameAdRecieve", SkillAdRecievePopup::Build};

}  // namespace

void SkillAdRecievePopup::Build(Node& root) {
  auto& popup = root.Add<SkillAdRecievePopup>();
  // A card is itself a button, so each is made to let taps through to the overlay that closes the
  // popup.
  const auto card = [&](int slot) { return Item_SkillCard::Make(slot).Do(theme::TapThrough).Bind(popup.skillCards); };
  theme::Overlay(
      root,
      ui::Column({.gap = 24}, Headline(Term("Popup/PopupIngameAdRecieve_Title"), theme::kGreen).Add(Confetti()),
                 ui::Repeat(BonusWorkerInner::kMaxCards, card))
          .At(0, 50),
      {.tapToClose = true});
}

void SkillAdRecievePopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
}

void SkillAdRecievePopup::SetData(const std::vector<const SkillData*>& skillDataList) {
  // Two rows fill slots 0 and 1, and the third card stays hidden as built. A row too many makes
  // `at` throw.
  for (size_t slot = 0; const SkillData* row : skillDataList) skillCards.at(slot++)->SetData(*row);
}

}  // namespace velkaro
