/*
 * Throws stars at the enemies below, either as a fan from the module itself or as rain from a
 * cloud above it. AfterInit settles which of the two it will be, and an attack starts it once the
 * wind-up is over. The cloud comes from the pool and is run by its clips: Show ends by starting
 * the rain, and the rain ends by playing Hide, which turns the cloud off. Fan and rain use the
 * same star class with different pictures.
 */
#include "engine/render/TrailRenderer.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr float kWindUpSeconds = 0.5f;

class BM_AngelStar final : public BurstingProjectile {
 public:
  BM_AngelStar() : BurstingProjectile("FX_Angle_A_Star_Ground", kSurface) {}

  /// In the star's own axes, so its rotation turns it further.
  void SetDirection(Vec2 direction) { moveDirection = direction.Normalized(); }

 private:
  void Move() override { Advance(moveDirection); }

  // Rain stars keep this default. Fan stars have a key of their own and get a direction at each
  // launch.
  Vec2 moveDirection = kDown;
};

BM_AngelStar& LaunchStar(std::string_view key, GearRoot& from, Vec2 position) {
  auto& star = Launch<BM_AngelStar>(key, E_ProjectileIndex::BM_AngelStar, from);
  // Set after the launch, so it overrides the place where Launch put the star.
  star.node.SetPosition(position);
  return star;
}

/// The cloud that rains stars for the module that opened it, and then leaves.
class BM_Heaven_Special final : public Component {
 public:
  // Has to be called before the cloud is switched on, since the rain launches its stars from this
  // gear.
  void SetFrom(GearRoot& heaven) { from = heaven; }

  Task<> AttackStart() {
    for (int i = 0; i < kRainStars; ++i) {
      LaunchStar("P_Angle_B_Star", *from,
                 node.Position() + Vec2{Random::Range(-2.0f, 2.0f), Random::Range(-0.75f, 0.75f)});
      // Twenty waits of 50 to 75 milliseconds make the rain last between 1 and 1.5 seconds.
      co_await Delay(Random::Range(50, 75) / 1000.0f);
    }
    // Holds the cloud for half a second after the last wait before it hides.
    co_await Delay(0.5f);
    AttackFinish();
  }

 private:
  static constexpr int kRainStars = 20;

  void AttackFinish() { node.Get<Animator>().Play("Hide"); }

  Ref<GearRoot> from;
};

/// Sweeps a fan of stars towards the middle. With its set it calls a cloud instead, whose stars deal half as much.
class BM_Heaven final : public BM_GearRoot {
 public:
  BigNumber GetDamage() const override { return BM_GearRoot::GetDamage() * (isSetEffectEnabled ? 0.5 : 1); }

 private:
  static constexpr int kFanStars = 8;

  void AfterInit() override {
    BM_GearRoot::AfterInit();
    // Read once here, so the damage and the kind of attack agree. A later change of the set does
    // not show until this runs again.
    isSetEffectEnabled = HasSetEffect();
  }

  void Attack() override {
    PlayAnim("Attack");
    // The same time as the spin in the Attack clip, so the stars come as the turn ends.
    After(kWindUpSeconds, [this] {
      SoundManager::Instance().PlaySfx("sfx_star_shower");
      if (isSetEffectEnabled) return SpecialAttack();
      NormalAttack();
    });
  }

  Task<> NormalAttack() {
    for (int i = 0; i < kFanStars; ++i) {
      // The angle counts twice, once in the direction and once in the rotation: the fan is 40 degrees wide.
      const float angle = -100 + 20.0f / (kFanStars - 1) * (IsLeft() ? i : kFanStars - 1 - i);
      BM_AngelStar& star = LaunchStar("P_Angle_A_Star", *this, node.Position() + kUp / 4);
      star.SetDirection(Vec2::FromAngle(angle));
      // Straight down, -90, would give no rotation. On the left the first star has direction -100
      // and rotation -10, so it flies at -110; the last has -80 and 10 and flies at -70. The right
      // side runs the other way round.
      star.node.SetRotation(angle + 90);
      co_await Delay(0.05f);
    }
  }

  void SpecialAttack() {
    auto& cloud = PoolManager::Instance().Get<BM_Heaven_Special>("FX_Angle_B");
    cloud.SetFrom(*this);
    cloud.node.SetParent(node);
    cloud.node.SetLocalPosition({0, 3.5f});
    // Comes last, because switching the cloud on starts its default clip, and with it the rain.
    // Gear, parent and place must be set by then.
    cloud.node.SetActive(true);
  }

  bool isSetEffectEnabled = false;
};

void BuildCherub(Node& root) {
  root.Add<BM_Heaven>();
  Node& hover = root.AddChild("Hover", Px(0, 12));
  Node& body = hover.AddChild("Body");
  Node& glow = AddGlow(body, kGold.WithAlpha(0.5f), 2.6f, order::kProjectile - 1).node;
  Clip& flutter = AddLoop(hover, 1.2f).MoveY(hover, {{0, 0}, {0.6f, Px(8)}, {1.2f, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    Node& wing = AddPart(body, "Weapons/BM_Heaven_Wing", order::kModule, Px(side * 17, 4));
    // A negative scale mirrors the left wing, and the angles below change sign with it, so both
    // beat in step.
    wing.SetScale({side, 1});
    flutter.Rotate(wing, {{0, side * 14}, {0.4f, side * -24}, {1.2f, side * 14}});
  }
  AddPart(body, "Weapons/BM_Heaven_Cherub", order::kModule);
  Node& halo = AddPart(body, "Weapons/BM_Heaven_Halo", order::kModule, Px(0, 44));

  root.Add<Animator>()
      .AddClip("Attack", 1.1f)
      .Rotate(body, {{0, 0}, {kWindUpSeconds, 360, Ease::InOutQuad}})
      .Scale(body, {{0, 1}, {0.4f, 0.85f}, {0.55f, 1.25f}, {0.9f, 1.15f}, {1.1f, 1}})
      .Scale(glow, {{0, 1}, {kWindUpSeconds, 2}, {1.1f, 1}})
      .MoveY(halo, {{kWindUpSeconds, 0}, {0.7f, Px(12)}, {1.1f, 0}});
}

void BuildCloud(Node& root) {
  auto& special = root.Add<BM_Heaven_Special>();
  Node& cloud = AddPart(root, "Weapons/BM_Heaven_Cloud", order::kModule, {0, -0.45f});
  Animator& animator = root.Add<Animator>();
  animator.AddClip("Show", 0.35f)
      .AsDefault()
      .Scale(cloud, {{0, 0}, {0.35f, 1, Ease::OutBack}})
      .MoveY(cloud, {{0, -2.5f}, {0.35f, 0, Ease::OutQuad}})
      .AtEnd(special, &BM_Heaven_Special::AttackStart)
      .Then("Rain");
  // Loops until AttackFinish plays Hide, so its length need not match that of the rain.
  animator.AddClip("Rain", 0.3f).Loop().Squash(cloud, {{0, {1, 1}}, {0.15f, {1.04f, 0.95f}}, {0.3f, {1, 1}}});
  animator.AddClip("Hide", 0.3f).Scale(cloud, {{0, 1}, {0.3f, 0, Ease::InBack}}).DeactivateAtEnd(root);
}

Template::Builder StarTemplate(std::string art, Color trail) {
  // Captures by value, because the builder runs after this function has returned and its
  // parameters are gone.
  return [=](Node& root) {
    root.Add<Collider>(ColliderDef{.radius = Px(14), .listensTo = layer::kTargets});
    root.Add<BM_AngelStar>();
    root.Add<TrailRenderer>(TrailDef{.seconds = 0.14f, .width = 18, .color = trail}, order::kProjectile - 1);
    // Spins the picture and not the root, whose rotation steers the star.
    AddSpin(AddPart(root, art, order::kProjectile), 540);
  };
}

// The longest particle life equals the length of the effect, 0.45 seconds, so none is cut short.
void BuildTwinkle(Node& root) {
  Effect(root, 0.45f)
      .Flare({.color = kGold, .size = 2.6f})
      .Particles({.sprites = {Art("Fx/Star"), Art("Fx/Spark")},
                  .colors = {kGold, kWhite},
                  .burst = 4,
                  .life = {0.3f, 0.45f},
                  .speed = {180, 320},
                  .spread = 150,
                  .gravity = 700,
                  .spin = {-400, 400},
                  .size = {0.3f, 0.5f}});
}

const Template kCherub{"BM_Heaven", BuildCherub};
const Template kCloud{"FX_Angle_B", BuildCloud};
const Template kFanStar{"P_Angle_A_Star", StarTemplate("Weapons/BM_Heaven_Star", kGold)};
const Template kRainStar{"P_Angle_B_Star", StarTemplate("Weapons/BM_Heaven_Raindrop", Color::Hex(0x7df0ff))};
// Both kinds of star end in this effect, as its key is fixed in the constructor of BM_AngelStar.
const Template kTwinkle{"FX_Angle_A_Star_Ground", BuildTwinkle};

}  // namespace
}  // namespace velkaro
