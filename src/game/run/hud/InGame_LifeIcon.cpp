/*
 * Draws one heart in its socket and animates its gain or loss. SetEnable first clears what an
 * earlier change left behind. A gain then pops at once, while a loss blinks first and pops as it
 * goes dark.
 */
#include "game/run/hud/InGame_LifeIcon.h"

#include "engine/assets/Art.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/task/Wait.h"
#include "engine/ui/Image.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element InGame_LifeIcon::Describe(InGame_LifeIcon& icon) {
  const ParticleDef sparkles{.sprites = {Art("UI/Sparkle")},
                             .colors = {theme::kRed, kWhite},
                             .burst = 9,
                             .life = {0.3f, 0.45f},
                             .speed = {160, 260},
                             .drag = 4,
                             .size = {0.4f, 0.7f},
                             .endSize = 0.2f};
  return ui::Stack(ui::Image("UI/Hud/Heart_Socket"), ui::Image("UI/Hud/Heart").Bind(icon.lifeIcon),
                   ui::Element().Hidden().With<ParticleEmitter>(sparkles).Bind(icon.popEffect));
}

void InGame_LifeIcon::SetEnable(bool enable) {
  isEnable = enable;
  // A life that comes back during the blink must not end up dark.
  blink.Kill();
  // The blink may have been stopped halfway, so the tint is reset by hand.
  lifeIcon->color = kWhite;
  if (enable) {
    ShowEffect();
    return;
  }
  // Four legs of 0.0875 seconds take 0.35. An even number of them ends back at white, so the
  // completion sets black itself.
  blink = tween::Tint(*lifeIcon, kBlack, 0.0875f).Loops(4, LoopMode::Yoyo).OnComplete(Bind(*this, [this] {
    lifeIcon->color = kBlack;
    ShowEffect();
  }));
}

Task<> InGame_LifeIcon::ShowEffect() {
  popEffect->SetActive(true);
  tween::Scale(lifeIcon->node, 1, 0.35f).From(1.5f).Eased(Ease::OutBack);
  // Outlasts the sparkles, which live 0.45 seconds at most.
  co_await Delay(0.5f);
  popEffect->SetActive(false);
}

}  // namespace velkaro
