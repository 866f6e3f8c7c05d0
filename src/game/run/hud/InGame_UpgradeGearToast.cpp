/*
 * Shows a short toast with a gear's picture and name. Show fills in both and activates the root,
 * whose default clip plays and switches it off after 1.5 seconds, so callers have nothing to hide.
 */
#include "game/run/hud/InGame_UpgradeGearToast.h"

#include "engine/render/Label.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/DynamicImage.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element InGame_UpgradeGearToast::Describe(InGame_UpgradeGearToast& toast) {
  const ui::Element icon =
      ui::Image().Size(84).Anchor(anchor::kLeft, anchor::kCenter).At(26, 4).With<DynamicImage>().Bind(toast.gearIcon);
  // Slim enough for the band between the goal depth and the level bar; the gear's picture may stand out of it.
  const ui::Element pill =
      theme::Panel(theme::Text().Bind(toast.gearName)).Height(56).Padding({80, 0, 28, 6}).Add(icon);
  return ui::Stack(pill).Name("GearToast").Hidden().Do([](Node& root) {
    // The clip moves the pill, the root's only child, while the root is what gets switched off.
    // The pill pops in by 0.25 s, and from 1.2 s it slides 20 units and fades.
    Node& body = *root.Children().front();
    root.Add<Animator>()
        .AddClip("Show", 1.5f)
        .Scale(body, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
        .MoveY(body, {{1.2f, 0}, {1.5f, 20, Ease::InQuad}})
        .Fade(body, {{0, 0}, {0.1f, 1}, {1.2f, 1}, {1.5f, 0}})
        .DeactivateAtEnd(root)
        .AsDefault();
  });
}

void InGame_UpgradeGearToast::Show(E_GearType type) {
  gearIcon->SetImage(E_AtlasType::Gear, type);
  gearName->SetText(Term("Name/" + EnumName(type)) + " <color=#00FF2F>UPGRADE</color>");
  node.SetActive(true);
  SoundManager::Instance().PlaySfx("sfx_upgrade_gear_toast", 0.5f);
}

}  // namespace velkaro
