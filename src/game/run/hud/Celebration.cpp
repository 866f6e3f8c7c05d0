/*
 * Builds two decorations for overlays: a burst of falling scraps and a pulsing headline over rays.
 * Both return plain descriptions of elements, which the caller places in its own layout.
 */
#include "game/run/hud/Celebration.h"

#include "engine/assets/Art.h"
#include "engine/render/ParticleEmitter.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element Confetti() {
  // One burst throws 48 scraps that live 1.1 to 1.9 seconds. Gravity and drag turn the fast start
  // into a flutter, and real time keeps them falling while game time is slowed or stopped.
  const ParticleDef scraps{.sprites = {Art("UI/Hud/Confetti"), Art("UI/Sparkle")},
                           .colors = {theme::kGold, theme::kGreen, theme::kBlue, theme::kRed, kWhite},
                           .burst = 48,
                           .life = {1.1f, 1.9f},
                           .area = {320, 20},
                           .speed = {350, 1000},
                           .spread = 150,
                           .gravity = 800,
                           .drag = 1.8f,
                           .rotation = {0, 360},
                           .spin = {-420, 420},
                           .size = {0.6f, 1},
                           .base = TimeBase::Real};
  return ui::Element().Anchor(anchor::kCenter).With<ParticleEmitter>(scraps);
}

ui::Element Headline(std::string text, Color color) {
  // The rays borrow the text's colour at an alpha of 0.55.
  return ui::Stack(theme::Rays(color.WithAlpha(0.55f), 620).Anchor(anchor::kCenter),
                   theme::Pulse(theme::Text(std::move(text), theme::Style::Huge).Tint(color), 0.03f, 1.4f));
}

}  // namespace velkaro
