#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <limits>

#include "engine/render/Painter.h"

namespace velkaro {
namespace {

constexpr float kPrewarmStep = 0.05f;
/// The age of a particle that has run its course, which stays with it however long it waits to be dropped.
constexpr float kSpent = std::numeric_limits<float>::infinity();

template <class T>
T PickFrom(const std::vector<T>& choices, Rng& rng) {
  return choices.empty() ? T{} : choices[rng.Range(0, static_cast<int>(choices.size()))];
}

/// One step of every particle's flight, each quantity in a list of its own. A particle that reaches its life is spent,
/// and the count of those is returned. Kept out of line, since the warning that its loop could not be vectorised is
/// silenced only where it stands.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wpass-failed"
[[gnu::noinline]] int Step(size_t count, float seconds, float kept, Vec2 pull, float* __restrict ages,
                           const float* __restrict lives, float* __restrict offsetX, float* __restrict offsetY,
                           float* __restrict velocityX, float* __restrict velocityY, float* __restrict rotations,
                           const float* __restrict spins) {
  int spent = 0;
  // Most emitters hold a handful of particles, so four at a time leaves fewer of them to the one-by-one tail. The
  // sanitizers' checks keep the loop from being vectorised, which is no fault there.
#pragma clang loop vectorize_width(4) interleave_count(1)
  for (size_t i = 0; i < count; ++i) {
    ages[i] += seconds;
    velocityX[i] = (velocityX[i] + pull.x) * kept;
    velocityY[i] = (velocityY[i] + pull.y) * kept;
    offsetX[i] += velocityX[i] * seconds;
    offsetY[i] += velocityY[i] * seconds;
    rotations[i] += spins[i] * seconds;
    ages[i] = ages[i] >= lives[i] ? kSpent : ages[i];
    spent += ages[i] == kSpent ? 1 : 0;
  }
  return spent;
}
#pragma clang diagnostic pop

/// Keeps the values at the indexes that `keep` picks, in their order.
template <class T>
void KeepOnly(std::vector<T>& values, const std::vector<uint8_t>& keep) {
  size_t kept = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (keep[i]) values[kept++] = values[i];
  }
  values.resize(kept);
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

void ParticleEmitter::Clear() {
  for (std::vector<float>* values : {&offsetX, &offsetY, &velocityX, &velocityY, &rotations, &spins, &ages, &lives}) {
    values->clear();
  }
  looks.clear();
  spent = 0;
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
  if (!ages.empty()) Move(seconds);
  if (playing) EmitDue(seconds);
}

void ParticleEmitter::Move(float seconds) {
  const float kept = def.drag == 0 ? 1 : std::exp(-def.drag * seconds);
  spent = Step(ages.size(), seconds, kept, kDown * (def.gravity * seconds), ages.data(), lives.data(), offsetX.data(),
               offsetY.data(), velocityX.data(), velocityY.data(), rotations.data(), spins.data());
  if (spent == 0) return;
  if (spent == static_cast<int>(ages.size())) return Clear();
  // Dropping a particle moves every one after it, so the spent ones wait until they are half of the lists.
  if (spent * 2 < static_cast<int>(ages.size())) return;
  std::vector<uint8_t> keep(ages.size());
  for (size_t i = 0; i < ages.size(); ++i) keep[i] = ages[i] != kSpent;
  for (std::vector<float>* values : {&offsetX, &offsetY, &velocityX, &velocityY, &rotations, &spins, &ages, &lives}) {
    KeepOnly(*values, keep);
  }
  KeepOnly(looks, keep);
  spent = 0;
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
  if (count <= 0) return;
  const Affine frame = def.local ? Affine{} : node.DrawnWorld();
  const float scale = std::sqrt(std::abs(frame.Determinant()));
  for (int i = 0; i < count; ++i) Add(frame, scale);
}

void ParticleEmitter::Add(const Affine& frame, float scale) {
  const Vec2 heading = Vec2::FromAngle(def.direction + def.spread * Pick({-0.5f, 0.5f}));
  const Vec2 scatter = def.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  const Sprite sprite = PickFrom(def.sprites, rng);
  const Color color = PickFrom(def.colors, rng);
  const Vec2 offset = frame.Direction(scatter + heading * Pick(def.radius));
  const Vec2 velocity = frame.Direction(heading * Pick(def.speed));
  rotations.push_back(Pick(def.rotation));
  spins.push_back(Pick(def.spin));
  looks.push_back({.sprite = sprite, .color = color, .birthplace = frame.origin, .size = Pick(def.size) * scale});
  lives.push_back(Pick(def.life));
  offsetX.push_back(offset.x);
  offsetY.push_back(offset.y);
  velocityX.push_back(velocity.x);
  velocityY.push_back(velocity.y);
  ages.push_back(0);
}

void ParticleEmitter::Draw(Painter& painter) {
  if (!def.local) painter.UseWorldSpace();
  for (size_t i = 0; i < ages.size(); ++i) {
    if (ages[i] == kSpent) continue;
    const Look& look = looks[i];
    const float lived = InverseLerp(0, lives[i], ages[i]);
    Color shade = look.color * Lerp(kWhite, def.endTint, lived) * color;
    if (lived < def.fadeIn) shade.a *= lived / def.fadeIn;
    if (1 - lived < def.fadeOut) shade.a *= (1 - lived) / def.fadeOut;

    // What grows does so fast and then settles, like a blast; what shrinks holds its size and then goes.
    const float resized = def.endSize > 1 ? lived * (2 - lived) : lived * lived;
    const Vec2 velocity{velocityX[i], velocityY[i]};
    const Affine placement = Affine::From(look.birthplace + Vec2{offsetX[i], offsetY[i]} * painter.PixelSize(),
                                          rotations[i] + (def.alignToVelocity ? velocity.Angle() : 0),
                                          Vec2::All(look.size * Lerp(1.0f, def.endSize, resized)));
    painter.DrawSpriteAt(look.sprite, placement, shade, def.additive);
  }
}

}  // namespace velkaro
