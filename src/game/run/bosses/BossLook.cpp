/*
 * Animates a boss's eyes each frame and plays its reactions on top of whatever clip is running.
 * `age` is the clock for blinks and flinches alike, so both stop with it once `KnockOut` has ended
 * the work of `Update`. For the death, `KnockOut` comes first and `FallApart` then hands the
 * pieces over to physics.
 */
#include "game/run/bosses/BossLook.h"

#include "engine/physics/Body.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kBlinkInterval = 2.9f;
constexpr float kBlinkSeconds = 0.18f;
constexpr float kFlinchInterval = 0.9f;
constexpr float kFlinchSeconds = 0.26f;

/// Rises from 0 to 1 and falls back within `seconds`.
float Hump(float time, float seconds) { return time < seconds ? std::sin(kPi * time / seconds) : 0; }

}  // namespace

BossLook::BossLook(Parts parts) : parts(std::move(parts)) {}

void BossLook::AddEye(SpriteRenderer& pupil, float reach) { eyes.push_back({pupil, reach}); }

void BossLook::Update() {
  if (isKnockedOut) return;
  age += Time::Delta();
  // The added second brings the first blink at an age of 1.9 s; after that one comes every 2.9 s.
  const float blink = Hump(std::fmod(age + 1, kBlinkInterval), kBlinkSeconds);
  // The stronger of the two wins. A blink leaves a tenth of the eye's height and a flinch about a
  // third, so the eye never closes to a scale of zero, and its y axis keeps a direction for the
  // gaze below.
  const float shut = std::max(0.9f * blink, 0.65f * Hump(age - flinchedAt, kFlinchSeconds));
  // Only the height is the board's; the x sways between -5 and 5, which keeps the eyes moving.
  const Vec2 watched{5 * std::sin(age * 0.9f), GameManager::Instance().GetBoardY()};

  for (const auto& [pupil, reach] : eyes) {
    Node& ball = *pupil->node.Parent();
    ball.SetScale({1, 1 - shut});
    const Affine& frame = ball.World();
    const Vec2 gaze = (watched - frame.origin).Normalized();
    // Projecting on the eye's own axes turns the world direction into a local one. In a mirrored
    // eye the x axis points left, so a look to the right gives a negative local x, which shows as
    // right again.
    pupil->node.SetLocalPosition(Vec2{Dot(gaze, frame.xAxis.Normalized()), Dot(gaze, frame.yAxis.Normalized())} *
                                 reach);
  }
}

void BossLook::Flinch() {
  // `flinchedAt` starts at -1, so the very first hit already passes this test.
  if (age - flinchedAt < kFlinchInterval) return;
  flinchedAt = age;
  Punch(-0.06f, kFlinchSeconds);
  parts.chips->Emit(6);
  SoundManager::Instance().PlaySfx("sfx_boss_hit", 0.6f);
}

void BossLook::Roar() {
  if (isKnockedOut) return;
  Punch(0.12f, 0.6f);
  parts.shockwave->Play();
  ShakeCamera(kBossShake);
  SoundManager::Instance().PlaySfx("sfx_boss_roar");
}

void BossLook::Punch(float strength, float seconds) {
  // The last punch is finished first, so that two never scale the node at once.
  punch.Complete();
  punch = tween::PunchScale(node, strength, seconds, 6);
}

void BossLook::KnockOut() {
  // Stops `Update`, which would otherwise overwrite the pupils' places and the eyes' scale in the
  // next frame.
  isKnockedOut = true;
  for (const Eye& eye : eyes) {
    eye.pupil->sprite = Art("Boss/Cross");
    eye.pupil->node.SetLocalPosition({});
    eye.pupil->node.Parent()->SetScale(1.15f);
  }
}

void BossLook::FallApart(Vec2 center) {
  Rng scatter;
  for (Node* piece : parts.body->Children()) {
    // A piece's own loop would go on setting its pose against the flight.
    if (auto* idling = piece->TryGet<Animator>()) idling->SetEnabled(false);
    auto& flight = piece->Add<Body>(BodyDef{.gravityScale = 3});
    const Vec2 away = (piece->Position() - center).Normalized();
    // A piece straight to the right of the centre gets an x speed of 3 to 11, and 7 to 14 upwards.
    flight.velocity = away * 7 + Vec2{scatter.Range(-4.0f, 4.0f), scatter.Range(7.0f, 14.0f)};
    flight.angularVelocity = scatter.Range(-320.0f, 320.0f);
  }
}

}  // namespace velkaro
