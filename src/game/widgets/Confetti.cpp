/*
 * Wraps a particle emitter in an empty element at its parent's centre, with one burst of stars and
 * sparks.
 */
#include "game/widgets/Confetti.h"

#include "engine/render/ParticleEmitter.h"
#include "game/widgets/Theme.h"

namespace velkaro::theme {

// `delay` lets a caller match the burst to its own reveal: with 0.75 s, the last pieces are gone
// by 2.45 s, as they live 1.7 s at most. Real time keeps them moving when game time is slowed or
// stopped.
ui::Element Confetti(int count, float delay) {
  return ui::Stack()
      .Anchor(anchor::kCenter)
      .With<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Star"), Art("Fx/Spark")},
                                         .colors = {kGold, kBlue, kRed, kGreen, kWhite},
                                         .delay = delay,
                                         .burst = count,
                                         .life = {1.0f, 1.7f},
                                         .area = {320, 40},
                                         .speed = {350, 1250},
                                         .spread = 200,
                                         .gravity = 1200,
                                         .drag = 1.6f,
                                         .spin = {-360, 360},
                                         .size = {0.5f, 1.1f},
                                         .base = TimeBase::Real});
}

}  // namespace velkaro::theme
