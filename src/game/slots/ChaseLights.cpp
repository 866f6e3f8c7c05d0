/*
 * Draws a ring of bulbs whose lit pattern moves on with real time.
 */
#include "game/slots/ChaseLights.h"

#include "engine/Time.h"
#include "engine/render/Painter.h"

namespace velkaro {

void ChaseLights::Animate() {
  lead = std::fmod(lead + pattern.bulbsPerSecond * Time::RealDelta(), static_cast<float>(bulbs.size()));
}

void ChaseLights::Draw(Painter& painter) {
  const int count = static_cast<int>(bulbs.size());
  for (int i = 0; i < count; ++i) {
    const Affine place{.origin = bulbs[i]};
    // Adding count keeps the dividend positive, as i is below it.
    const float behind = std::fmod(lead + count - i, static_cast<float>(pattern.spacing));
    painter.DrawSpriteAt(dark, place);
    // With a spacing of 4, bulbs 0, 1, 2 and 3 behind a lead get alpha 1, 1, 0.5 and 0.
    painter.DrawSpriteAt(lit, place, kWhite.WithAlpha(Clamp01(2 - 3 * behind / pattern.spacing)));
  }
}

}  // namespace velkaro
