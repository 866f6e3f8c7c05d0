/*
 * Runs a claw that swoops in and drops a plasma ball, and the ball itself. Attack plays the clip
 * and launches the ball after kChargeSeconds, the moment at which the clip makes the claw's own
 * orb vanish, so the ball seems to be let go. The ball falls by Move until Linger takes over,
 * which swaps the orb for a field, swells, deals its ticks and shrinks away.
 */
#include "game/run/weapons/LingeringRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

// Times both the launch and the clip's keys, so the two stay together when it changes.
constexpr float kChargeSeconds = 0.25f;
// The claw carries its orb to this place and the ball starts from it, so the handover has no jump.
constexpr Vec2 kOrbOffset{0, -0.5f};
/// The level bar covers the gear's own place, so it waits to one side and swoops in to attack.
constexpr Vec2 kPerch{-4.4f, -0.6f};

/// A claw that hovers over the board and lets plasma balls fall.
class Plasmatron final : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(Plasmatron_Reduce_Delay) + SkillValue(Plasmatron_Upgrade_B));
  }

 private:
  void Attack() override {
    PlayAnim("Attack");
    SoundManager::Instance().PlaySfx("sfx_zap", 0.6f);
    After(kChargeSeconds, [this] { Launch("P_Plasma", E_ProjectileIndex::Plasma, *this); });
  }
};

/// Swells on the first unit that it touches, and sinks on through the ground, burning it.
class Plasma final : public LingeringRoot {
 public:
  static constexpr float kSwell = 6;

  Plasma(Node& orb, Node& field) : orb(orb), field(field) {}

 private:
  // Linger ends with the scale at 0, the orb off and the field on, so a node that is launched
  // again needs all three set back.
  void AfterInit() override {
    node.SetScale(1);
    node.Translate(kOrbOffset);
    orb->SetActive(true);
    field->SetActive(false);
  }

  void Move() override { Advance(); }

  Task<> Linger() override {
    // Upgrade A burns for 15 ticks of 0.1 seconds, 1.5 seconds in all; otherwise the defaults of
    // Ticks apply.
    Ticks ticks = HasSkill(Plasmatron_Upgrade_A) ? Ticks{.maxTickCount = 15, .interval = 0.1f} : Ticks{};
    ticks.radius *= 1 + DiggerBonus(Plasmatron_Upgrade_B).value_or(0);
    orb->SetActive(false);
    field->SetActive(true);
    // The node itself swells to kSwell, so the field is divided by it beforehand. A radius of 1.5
    // times kRadius gives 0.25 here, and 0.25 * 6 = 1.5 when fully swollen.
    field->SetScale(ticks.radius / kRadius / kSwell);

    co_await tween::Scale(node, kSwell, 0.125f).Eased(Ease::Flash);
    SoundManager::Instance().PlaySfx("sfx_plasmatron_attack");
    // Waits for all ticks to end, so the field does not shrink while it still burns.
    co_await StartTick(ticks);
    co_await tween::Scale(node, 0, 0.125f).Eased(Ease::Flash);
    node.SetActive(false);
  }

  Ref<Node> orb;
  Ref<Node> field;
};

Node& AddOrb(Node& parent, UpgradeLook& look, int order) {
  Node& orb = parent.AddChild("Orb");
  // The glow is drawn one order below the orb, so it stays behind it.
  look.Recolor(AddGlow(orb, Color::Hex(0xff7ad9), 3.4f, order - 1), Color::Hex(0xff8a3d), Color::Hex(0x4cc3ff));
  look.Reveal(Upgrade::A, orb.AddChild("Drips"))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Weapons/Volcano_Ember")},
                                        .rate = 6,
                                        .life = 0.6f,
                                        .area = {40, 30},
                                        .gravity = 420,
                                        .size = {0.5f, 0.8f},
                                        .local = true},
                            order);
  AddSpin(look.AddPart(orb, "Weapons/Plasmatron_Orb", order), 140);
  AddSpin(look.Reveal(Upgrade::B, AddPart(orb, "Weapons/Plasmatron_Rings", order)), -90);
  return orb;
}

void BuildPlasmatron(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Plasmatron);
  Node& perch = root.AddChild("Perch", kPerch);
  Node& hull = perch.AddChild("Hull");
  AddLoop(hull, 2.2f).MoveY(hull, {{0, -0.12f}, {1.1f, 0.12f}, {2.2f, -0.12f}});
  Node& orb = AddOrb(hull, look, order::kModule);

  Clip& attack = root.Add<Animator>().AddClip("Attack", 1.4f);
  // The perch moves by (4.4, 0.1), which takes it from (-4.4, -0.6) to kOrbOffset at the moment of
  // release, and it is back by 1.2 seconds. The orb snaps to nothing just after the release and
  // grows anew from 0.7 seconds on.
  attack
      .Scale(orb, {{0, 1},
                   {kChargeSeconds, 1.2f},
                   {kChargeSeconds + 0.02f, 0, Ease::Step},
                   {0.7f, 0},
                   {1.4f, 1, Ease::OutBack}})
      .Move(perch, {{0, {}}, {kChargeSeconds, kOrbOffset - kPerch}, {0.45f, kOrbOffset - kPerch}, {1.2f, {}}})
      .Flash(orb, {{0, 0}, {kChargeSeconds, 0.9f}, {0.7f, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    Node& claw = AddPart(hull, "Weapons/Plasmatron_Claw", order::kModule, Px(side * 16, 44));
    // The negative scale mirrors the left claw, and the turns below change sign with `side`, so
    // both claws open outwards.
    claw.SetScale({side, 1});
    attack.Rotate(claw, {{0, 0}, {0.18f, side * -8}, {0.32f, side * 38, Ease::OutBack}, {0.7f, side * 38}, {1.3f, 0}});
  }
  AddPart(hull, "Weapons/Plasmatron_Head", order::kModule, Px(0, 2));
  root.Add<Plasmatron>();
}

void BuildPlasma(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(26), .listensTo = layer::kTargets});
  auto& look = root.Add<UpgradeLook>(E_GearType::Plasmatron);
  Node& field = root.AddChild("Field");
  Node& arcs = look.AddPart(field, "Weapons/Plasmatron_Field", order::kProjectile);
  // The stepped turns make the arcs jump from angle to angle like sparks instead of spinning
  // evenly.
  AddLoop(arcs, 0.28f)
      .Rotate(arcs, {{0, 0}, {0.07f, 100, Ease::Step}, {0.14f, 215, Ease::Step}, {0.21f, 320, Ease::Step}})
      .Scale(arcs, {{0, 1}, {0.14f, 1.05f}, {0.28f, 1}});
  root.Add<Plasma>(AddOrb(root, look, order::kEffectPicture), field);
}

const Template kPlasmatron{"Plasmatron", BuildPlasmatron};
const Template kPlasma{"P_Plasma", BuildPlasma};

}  // namespace
}  // namespace velkaro
