#include "base/Random.h"
#include "game/run/GameManager.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// Drops out of its hive, wobbles towards the run's target, stings once and flies home.
class Bee final : public ProjectileRoot {
  static constexpr float zigzagAmplitude = 0.5f;
  static constexpr float zigzagFrequency = 5;
  static constexpr float kDropSeconds = 0.5f;
  /// The swarm moves at some seven units a second, and the hive lets its bees out only at a target that is at most
  /// twelve below it, so a sting takes under two seconds of swarming, and a little more while the board digs on.
  static constexpr float kLongestSwarm = 3;
  /// How far above the view a bee is out of sight, wings and glow.
  static constexpr float kOutOfSight = 1;

  void AfterInit() override {
    returningToHive = randomMovementActive = false;
    eightPatternTime = 0;
    currentVelocity = {};
    initialPhase = true;
    initialPhaseStartTime = Time::Now();
    SetTemporaryTarget();
  }

  void Move() override {
    const float stride = GetSpeed() * Time::Delta();
    if (returningToHive) return FlyHome(stride);
    if (initialPhase) return DropOut(stride / 5);
    // A bee with nothing to sting, or one whose target flees faster than it swarms, would swarm on for ever, or until
    // the sinking board had carried its target out of its range. It flies home once no sting is left for it.
    if (Time::Now() - initialPhaseStartTime > kDropSeconds + kLongestSwarm) {
      returningToHive = true;
      return FlyHome(stride);
    }
    if (!target || !target->IsActive() || Time::Now() > changeTargetTime) {
      target = GameManager::Instance().GetNearstEnemy();
      SetTemporaryTarget();
    }
    if (target) Swarm(stride);
  }

  void FlyStraight(Vec2 goal, float stride) {
    UpdateSpriteDirection(goal - node.Position());
    node.SetPosition(MoveTowards(node.Position(), goal, stride));
  }

  void FlyHome(float stride) {
    const Vec2 hive = launcher->node.Position();
    FlyStraight(hive, stride);
    // A hive that sinks about as fast as its bees fly leaves them behind. One that has stung already would fly on past
    // its range, where nothing would move it again, and one above the view would reach the hive unseen, if at all: both
    // go back to the pool there.
    if (Distance(startPos, node.Position()) >= range || node.Y() > Camera::Main().View().max.y + kOutOfSight) {
      return node.SetActive(false);
    }
    if (Distance(node.Position(), hive) >= 0.1f) return;
    PoolManager::Instance().SetDoNotUse(node);
    node.SetActive(false);
  }

  void DropOut(float stride) {
    FlyStraight(temporaryTarget, stride);
    if (Time::Now() - initialPhaseStartTime <= kDropSeconds) return;
    initialPhase = false;
    SetTemporaryTarget();
  }

  void Swarm(float stride) {
    const Vec2 here = node.Position();
    Vec2 desired = here + (temporaryTarget - here).Normalized() * stride + Wobble();
    UpdateSpriteDirection(desired - here);
    if (randomMovementActive) {
      desired += Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * (0.3f * std::sqrt(Random::Value()));
    }
    node.SetPosition(SmoothDamp(here, desired, currentVelocity, 0.1f, Time::Delta()));

    if (Distance(node.Position(), temporaryTarget) < 0.5f) SetTemporaryTarget();
    if (Time::Now() > randomEventCooldown) {
      randomMovementActive = Random::Value() > 0.7f;
      randomEventCooldown = Time::Now() + Random::Range(1.0f, 2.0f);
    }
  }

  /// A figure of eight, roughened by noise.
  Vec2 Wobble() {
    eightPatternTime += Time::Delta() * zigzagFrequency;
    const auto now = static_cast<float>(Time::Now());
    const Vec2 noise = Vec2{PerlinNoise(now, 0), PerlinNoise(0, now)} - Vec2::All(0.5f);
    return Vec2{2 * std::sin(eightPatternTime), std::cos(eightPatternTime / 2)} * zigzagAmplitude + noise * 0.2f;
  }

  void SetTemporaryTarget() {
    if (initialPhase) {
      temporaryTarget = launcher->node.Position() + kDown * 2.25f;
    } else if (const auto* body = target ? target->TryGet<Collider>() : nullptr) {
      temporaryTarget = body->Bounds().At({Random::Value(), 1});
    } else if (target) {
      temporaryTarget = target->Position() + Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    }
    changeTargetTime = Time::Now() + Random::Range(0.1f, 0.25f);
  }

  void Colided(bool withEffect) override {
    returningToHive = true;
    // Beyond its range it could not fly home.
    if (!withEffect) return node.SetActive(false);
    SoundManager::Instance().PlaySfx("sfx_hive_attack", 0.5f);
    PlayEffect("FX_Bee_Normal", node.Position());
  }

  Ref<Node> target;
  Vec2 temporaryTarget;
  Vec2 currentVelocity;
  float eightPatternTime = 0;
  double initialPhaseStartTime = 0;
  double changeTargetTime = 0;
  double randomEventCooldown = 0;
  bool initialPhase = false;
  bool returningToHive = false;
  bool randomMovementActive = false;
};

void BuildBee(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(16), .listensTo = layer::kTargets});
  root.Add<Bee>();
  root.Add<ParticleEmitter>(
      ParticleDef{
          .sprites = {Art("Fx/Dot")}, .colors = {Color::Hex(0xffe98a, 0.8f)}, .rate = 16, .life = 0.35f, .size = 0.2f},
      order::kProjectile - 1);
  Node& wings = AddPart(root, "Weapons/Hive_Wings", order::kProjectile, Px(3, 9));
  root.Add<UpgradeLook>(E_GearType::Hive).AddPart(root, "Weapons/Hive_Bee", order::kProjectile);
  root.Add<Animator>()
      .AddClip("Move", 0.1f)
      .Loop()
      .AsDefault()
      .Squash(wings, {{0, {1, 1.1f}}, {0.05f, {1.2f, 0.5f}}, {0.1f, {1, 1.1f}}});
}

void BuildSting(Node& root) {
  Effect(root, 0.5f)
      .Flare({.art = "Fx/Spark", .color = Color::Hex(0xfff2a8), .size = 2.2f})
      .Particles({.sprites = {Art("Weapons/Hive_Honey")},
                  .burst = 4,
                  .life = {0.35f, 0.5f},
                  .speed = {220, 380},
                  .spread = 110,
                  .gravity = 1400,
                  .size = {0.8f, 1.2f}});
}

const Template kBee{"P_Bee", BuildBee};
const Template kSting{"FX_Bee_Normal", BuildSting};

}  // namespace
}  // namespace velkaro
