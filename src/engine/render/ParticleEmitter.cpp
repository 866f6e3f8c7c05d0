#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace velkaro {
namespace {

constexpr float kPrewarmStep = 0.05f;

template <class T>
T PickFrom(const std::vector<T>& choices, Rng& rng) {
  return choices.empty() ? T{} : choices[rng.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleDef def, int sortingOrder) : def(std::move(def)), rng(Id().slot) {
  order = sortingOrder;
}

void ParticleEmitter::Play() {
  playing = true;
  begun = false;
  elapsed = 0;
  owed = 0;
}

void ParticleEmitter::OnEnable() {
  Clear();
  Play();
}

void ParticleEmitter::Animate() {
  if (def.prewarm && playing && elapsed == 0) {
    for (float warmed = 0; warmed < def.life.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(Time::Delta(def.base));

  if (!effectRoot || !IsDone()) return;
  const auto isBusy = [](const ParticleEmitter* emitter) { return emitter->IsLive() && !emitter->IsDone(); };
  if (std::ranges::none_of(effectRoot->AllInChildren<ParticleEmitter>(), isBusy)) effectRoot->SetActive(false);
}

void ParticleEmitter::Advance(float seconds) {
  const float kept = std::exp(-def.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + kDown * (def.gravity * seconds)) * kept;
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (playing) EmitDue(seconds);
}

void ParticleEmitter::EmitDue(float seconds) {
  elapsed += seconds;
  if (elapsed < def.delay) return;
  if (!std::exchange(begun, true)) Emit(def.burst);

  owed += def.rate * seconds;
  const int due = static_cast<int>(owed);
  owed -= due;
  Emit(due);
  playing = def.rate > 0 && (def.duration == 0 || elapsed < def.delay + def.duration);
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) particles.push_back(MakeParticle(def.local ? Affine{} : node.DrawnWorld()));
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(const Affine& frame) {
  const Vec2 heading = Vec2::FromAngle(def.direction + def.spread * Pick({-0.5f, 0.5f}));
  const Vec2 scatter = def.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  return {.sprite = PickFrom(def.sprites, rng),
          .color = PickFrom(def.colors, rng),
          .birthplace = frame.origin,
          .offset = frame.Direction(scatter + heading * Pick(def.radius)),
          .velocity = frame.Direction(heading * Pick(def.speed)),
          .rotation = Pick(def.rotation),
          .spin = Pick(def.spin),
          .size = Pick(def.size) * std::sqrt(std::abs(frame.Determinant())),
          .life = Pick(def.life)};
}

void ParticleEmitter::Draw(Painter& painter) {
  if (!def.local) painter.UseWorldSpace();
  for (const Particle& particle : particles) {
    const float lived = InverseLerp(0, particle.life, particle.age);
    Color shade = particle.color * Lerp(kWhite, def.endTint, lived) * color;
    if (lived < def.fadeIn) shade.a *= lived / def.fadeIn;
    if (1 - lived < def.fadeOut) shade.a *= (1 - lived) / def.fadeOut;

    // What grows does so fast and then settles, like a blast; what shrinks holds its size and then goes.
    const float resized = def.endSize > 1 ? lived * (2 - lived) : lived * lived;
    const Affine placement = Affine::From(particle.birthplace + particle.offset * painter.PixelSize(),
                                          particle.rotation + (def.alignToVelocity ? particle.velocity.Angle() : 0),
                                          Vec2::All(particle.size * Lerp(1.0f, def.endSize, resized)));
    painter.DrawSpriteAt(particle.sprite, placement, shade, def.additive);
  }
}

}  // namespace velkaro
