/*
 * Builds a weapon whose shot breaks up into smaller ones. Attack launches one ball; when its
 * flight ends, Colided launches five or ten fragments in a fan, in the volcano's name and at the
 * ball's speed. The fragments then bounce on their own with a reduced damage ratio. The builders
 * put the pictures and components together, and the templates at the end tie each builder to a
 * name.
 */
#include "base/Random.h"
#include "game/run/weapons/BounceRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr Color kLava = Color::Hex(0xff8a3d);

/// Hangs crater down, and drops one ball of magma at a time.
class Volcano final : public PlanetWeaponRoot {
  void Attack() override {
    PlayAnim("Attack");
    SoundManager::Instance().PlaySfx("sfx_volcano_attack");
    Launch("P_MagmaBall", E_ProjectileIndex::MagmaBall, *this);
  }
};

/// Lands twice, with a fifth of the volcano's damage each time.
class MagmaFragment final : public BounceRoot {
 public:
  MagmaFragment() : BounceRoot(Px(10), 2.5f) {
    InitTrail(Color::Hex(0xff0020));
    SetDmgRatio(0.2f);
  }

 private:
  void OnEnable() override {
    BounceRoot::OnEnable();
    // Set at each enabling, and after the base's own work, so that this count stands and a reused
    // fragment gets its two landings back.
    SetBounceCount(2);
  }
};

/// Falls straight down, and bursts into a fan of fragments wherever its flight ends.
class MagmaBall final : public BurstingProjectile {
 public:
  MagmaBall() : BurstingProjectile("FX_Magma_Normal") {}

 private:
  static constexpr float RandomAngleOffset = 10;

  void Colided(bool withEffect) override {
    // The base runs first, yet the fan still needs the node and the launcher, so the base must
    // leave both in place.
    BurstingProjectile::Colided(withEffect);
    // The flag decides on the sound alone here; the fragments come either way.
    if (withEffect) SoundManager::Instance().PlaySfx("sfx_splash", 0.6f);
    const int count = HasSkill(Volcano_Upgrade_B) ? 10 : 5;
    for (int i = 0; i < count; ++i) {
      auto& fragment = Launch<MagmaFragment>("P_MagmaFragment", E_ProjectileIndex::MagmaFragment, *launcher);
      fragment.node.SetPosition(node.Position() + kUp / 2);
      // Spreads the fan evenly from 45 to 135 degrees, then shifts each fragment by up to 10
      // either way. Five stand at 45, 67.5, 90, 112.5 and 135; ten stand 10 apart. The division
      // needs a count of at least 2.
      const float angle = 45 + 90.0f * i / (count - 1) + Random::Range(-RandomAngleOffset, RandomAngleOffset);
      fragment.SetVelocity(Vec2::FromAngle(angle) * GetSpeed());
    }
  }
};

void BuildVolcano(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Volcano);
  Node& flames = look.Reveal(Upgrade::A, root.AddChild("Flames"));
  for (const float side : {-1.0f, 1.0f}) {
    Node& flame = AddPart(flames, "Weapons/Flame", order::kModule, Px(side * 34, -46));
    flame.SetLocalRotation(side * -110);
    AddLoop(flame, 0.3f).Scale(flame, {{0, 0.6f}, {0.15f, 0.8f}, {0.3f, 0.6f}});
  }
  Node& cone = look.AddPart(root, "Weapons/Volcano", order::kModule);
  auto& embers = root.AddChild("Crater", Px(0, -84))
                     .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Weapons/Volcano_Ember")},
                                                       .rate = 2,
                                                       .life = {0.4f, 0.6f},
                                                       .speed = {60, 170},
                                                       .direction = -90,
                                                       .spread = 70,
                                                       .gravity = 300,
                                                       .size = {0.4f, 0.7f},
                                                       .endSize = 0.4f,
                                                       .local = true},
                                           order::kGear);
  // Goes with the doubled fan of fragments. The captured reference holds because the emitter sits
  // on a child of the same root.
  look.On(Upgrade::B, [&embers] {
    embers.def.rate = 18;
    embers.def.spread = 190;
  });
  // The embers burst out at 0.12 s, just before the cone is at its tallest at 0.14 s.
  root.Add<Animator>()
      .AddClip("Attack", 0.6f)
      .Squash(cone, {{0, {1.15f, 0.8f}}, {0.14f, {0.88f, 1.2f}}, {0.6f, {1, 1}, Ease::OutElastic}})
      .Event(0.12f, [&embers] { embers.Emit(8); });
  root.Add<Volcano>();
}

void BuildBall(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(22), .listensTo = layer::kTargets});
  root.Add<MagmaBall>();
  // One order lower, so that the glow lies behind the flame and the magma.
  AddGlow(root, kLava, 3, order::kProjectile - 1);
  Node& tail = AddPart(root, "Weapons/Flame", order::kProjectile, Px(0, -8));
  AddLoop(tail, 0.12f).Squash(tail, {{0, {1.4f, 1.6f}}, {0.06f, {1.25f, 1.9f}}, {0.12f, {1.4f, 1.6f}}});
  AddSpin(AddPart(root, "Weapons/Volcano_Magma", order::kProjectile), 260);
}

void BuildFragment(Node& root) {
  root.Add<MagmaFragment>();
  AddPart(root, "Weapons/Volcano_Ember", order::kProjectile);
}

void BuildSplash(Node& root) {
  Effect(root, 0.6f)
      .Smoke(4, 1.2f, Color::Hex(0x94607f))
      .Flare({.art = "Weapons/Fireball", .size = 3, .seconds = 0.3f, .additive = false})
      .Flare({.color = kLava, .size = 6, .seconds = 0.35f})
      .Debris(4);
}

const Template kVolcano{"Volcano", BuildVolcano};
// This name and the two after it must match the strings given to Launch and to MagmaBall's
// constructor.
const Template kBall{"P_MagmaBall", BuildBall};
const Template kFragment{"P_MagmaFragment", BuildFragment};
const Template kSplash{"FX_Magma_Normal", BuildSplash};

}  // namespace
}  // namespace velkaro
