/*
 * Runs bursts of particles that scatter from the node and then home in on the destination. `Play`
 * gives each a start, a scatter and a lifetime; `Animate` ages them and reports those whose time
 * is up. `Draw` derives each position from age alone, so no motion is stored between frames.
 */
#include "engine/ui/ParticleAttractor.h"

#include "engine/Time.h"
#include "engine/render/Painter.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {
namespace {

/// Scatters evenly without drawing on the game's random numbers.
constexpr float kGoldenAngle = 137.508f;
constexpr float kLongestStream = 1;
/// The share of a flight that the scattering takes.
constexpr float kScatterShare = 0.4f;
constexpr float kArrivalScale = 0.7f;

}  // namespace

void ParticleAttractor::Play() {
  const Vec2 start = CenterOf(node);
  destination = target ? CenterOf(*target) : start;
  playing = true;
  for (int i = 0; i < burstCount; ++i) {
    // The square root keeps the density even over the disc. Of five particles, the first lands at
    // 0.45 of the radius and the last on the rim.
    const Vec2 scatter = kUp.Rotated(i * kGoldenAngle) * (radius * std::sqrt((i + 1.0f) / burstCount));
    // By default five particles arrive from 0.75 to 1.03 seconds. With 100, the step drops from
    // 0.07 to 0.01.
    particles.push_back({start, scatter, flightSeconds + i * std::min(stagger, kLongestStream / burstCount)});
  }
}

void ParticleAttractor::Animate() {
  if (!particles.empty()) Time::NoteMotion();
  if (target) destination = CenterOf(*target);
  for (Particle& particle : particles) particle.age += Time::Delta(base);

  // One at a time, because a listener may switch the node off or start another burst.
  while (IsLive()) {
    const auto arrived =
        std::ranges::find_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (arrived == particles.end()) break;
    // Removed before the signal, since a listener that calls `Play` changes the container and
    // would invalidate the iterator.
    particles.erase(arrived);
    Attempt(node.name, [&] { onParticleFinished.Emit(); });
  }
  // `playing` is cleared before the signal, so a burst started by a listener is not cancelled
  // here.
  if (particles.empty() && std::exchange(playing, false)) onLastParticleFinished.Emit();
}

void ParticleAttractor::Draw(Painter& painter) {
  if (!sprite) return;
  const Vec2 extent = sprite.Size() * (size / std::max(sprite.Size().x, sprite.Size().y));
  const float scatterSeconds = flightSeconds * kScatterShare;
  const float homingSeconds = flightSeconds - scatterSeconds;
  painter.UseWorldSpace();
  for (const Particle& particle : particles) {
    const float out = Clamp01(particle.age / scatterSeconds);
    // Homing fills the end of a lifetime, so later particles hover after scattering. With the
    // defaults it takes 0.45 seconds, and a lifetime of 1.03 sets off at 0.58.
    const float home = Evaluate(Ease::InCubic, 1 - Clamp01((particle.lifetime - particle.age) / homingSeconds));
    const Vec2 place = Lerp(particle.start + particle.scatter * Evaluate(Ease::OutCubic, out), destination, home);
    const float scale = Evaluate(Ease::OutBack, out) * Lerp(1.0f, kArrivalScale, home);
    painter.DrawSprite(sprite, Rect::Around(place, extent * scale), color);
  }
}

}  // namespace velkaro
