#include "game/run/weapons/BounceRoot.h"

#include "engine/render/TrailRenderer.h"
#include "game/run/RunParts.h"
#include "game/run/UnitRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr int kBounces = 3;
/// How long after a contact has ended the same unit cannot be hit.
constexpr float kContactRest = 0.05f;
/// Slower than this it is at rest, and it has stopped for good once it has rested this long: a launcher's ball waits at
/// the muzzle for a moment before it is shot.
constexpr float kRestSpeed = 0.05f;
constexpr float kLongestRest = 0.5f;
/// How far past the top or the bottom of the view it has left the play area, out of sight with the longest trail.
constexpr float kPlayMargin = 6;

void BuildSmoke(Node& root) {
  Effect(root, 0.6f).Flare({.art = "Fx/Ring", .color = Color::Hex(0xffd9f4), .size = 2}).Smoke(4, 0.8f);
}

void BuildBump(Node& root) {
  Effect(root, 0.55f)
      .Flare({.art = "Fx/Burst", .color = Color::Hex(0xffd9f4), .size = 1.8f, .seconds = 0.16f})
      .Debris(2);
}

const Template kSmoke{"FX_Ball_Smoke", BuildSmoke};
const Template kBump{"FX_Ball_Bump", BuildBump};

}  // namespace

BounceRoot::BounceRoot(float radius, float gravityScale) : rb(node.Add<Body>(BodyDef{.gravityScale = gravityScale})) {
  node.Add<Collider>(ColliderDef{.radius = radius, .listensTo = layer::kTargets | MaskOf(layer::kBoard)});
}

void BounceRoot::InitTrail(Color color) {
  node.Add<TrailRenderer>(
      TrailDef{.seconds = 0.2f, .width = 0.325f * kPixelsPerUnit, .color = color, .endColor = kBlack.WithAlpha(0)},
      order::kProjectile - 1);
}

void BounceRoot::OnEnable() {
  isCopied = false;
  maxBounceCount = kBounces;
  bounceCount = 0;
  collisionFlags.clear();
  restSeconds = 0;
}

bool BounceRoot::IsAdrift() {
  restSeconds = rb->velocity.Length() < kRestSpeed ? restSeconds + Time::Delta() : 0;
  if (restSeconds > kLongestRest) return true;
  // The units that it could bounce back from are all in view. Only its weight turns one that rises back down.
  const Rect view = Camera::Main().View();
  if (node.Y() > view.max.y + kPlayMargin) return rb->velocity.y >= 0 && rb->gravityScale <= 0;
  return node.Y() < view.min.y - kPlayMargin && rb->velocity.y <= 0;
}

void BounceRoot::Move() {
  const Rect field = PlayField(Camera::Main());
  if (node.X() <= field.min.x) rb->velocity.x = std::abs(rb->velocity.x);
  if (node.X() >= field.max.x) rb->velocity.x = -std::abs(rb->velocity.x);
}

void BounceRoot::OnTriggerEnter(Collider& other) {
  auto* unit = other.node.TryGet<UnitRoot>();
  if (!unit || std::ranges::count(collisionFlags, Ref(other)) > 0) return;
  collisionFlags.emplace_back(other);
  const Vec2 contact = other.ClosestPoint(node.Position());

  const bool counts = !unit->IsPlayer();
  if (counts) {
    Strike(*unit, launcher->GetDamage() * dmgRatio);
    if (++bounceCount >= maxBounceCount) return Colided(true);
    PlayEffect("FX_Ball_Bump", contact);
  }
  // The blow may have brought on a boss, which clears the field.
  if (!node.IsActive()) return;
  BounceOff(node.Position() - contact);
  if (counts) CheckSplit();
}

void BounceRoot::BounceOff(Vec2 away) {
  // The sinking board may catch up with one that is flying away from it.
  if (Dot(rb->velocity, away) > 0) return;
  rb->velocity = Reflect(rb->velocity, std::abs(away.x) > std::abs(away.y) ? kRight : kUp);
  SoundManager::Instance().PlaySfx("sfx_ball_bounce");
}

void BounceRoot::OnTriggerExit(Collider& other) {
  After(kContactRest, [this, left = Ref(other)] { std::erase(collisionFlags, left); });
}

void BounceRoot::Colided(bool withEffect) {
  PoolManager::Instance().SetDoNotUse(node);
  node.SetActive(false);
  if (withEffect) PlayEffect("FX_Ball_Smoke", node.Position());
}

void BounceRoot::SplitBall(bool isCenter) {
  isCopied = true;
  auto& twin = Launch<BounceRoot>("P_BounceBall", E_ProjectileIndex::BounceBall, *launcher);
  twin.node.SetPosition(node.Position() + kUp / 2);
  twin.Copy(*this);
  twin.SetVelocity(rb->velocity * Vec2{isCenter ? 0.5f : -1.0f, 1});
}

void BounceRoot::Copy(const BounceRoot& original) {
  maxBounceCount = original.maxBounceCount;
  bounceCount = original.bounceCount;
  isCopied = original.isCopied;
}

}  // namespace velkaro
