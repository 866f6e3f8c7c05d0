/*
 * Shows a gear slot either as a lock or as a glowing icon with stars, depending on how many cards
 * of that gear the run holds.
 */
#include "game/run/hud/cards/InGame_ItemChip.h"

#include "game/model/GameRoot.h"
#include "game/widgets/DynamicImage.h"
#include "game/widgets/GearGradeStar.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element InGame_ItemChip::Describe(InGame_ItemChip& chip) {
  return ui::Image("UI/Panel")
      .Size(96)
      .Add(theme::Icon("Lock", 44).Alpha(0.45f).At(0, 3).Bind(chip.lockIcon))
      .Add(theme::Glow(theme::kBlue, 110).Anchor(anchor::kCenter).Hidden().Bind(chip.glowEffect))
      .Add(ui::Image().Size(72).At(0, 8).Hidden().With<DynamicImage>().Bind(chip.gearIcon))
      .Add(theme::GearStars(26).Anchor(anchor::kBottom).At(0, -2).Hidden().Bind(chip.gradeStar));
}

void InGame_ItemChip::SetGearType(E_GearType type) {
  const int taken = GameRoot::Run().GetGearUpgradeCount(type);
  lockIcon->SetActive(taken == 0);
  // These parts are always the opposite of the lock, so the chip can be set again for another gear
  // in either state.
  for (Node* part : {glowEffect.Get(), &gearIcon->node, &gradeStar->node}) part->SetActive(taken > 0);
  // With no cards, the icon and stars keep their former content, which is hidden by now.
  if (taken == 0) return;
  gradeStar->SetGrade(taken);
  gearIcon->SetImage(E_AtlasType::Gear, type);
}

}  // namespace velkaro
