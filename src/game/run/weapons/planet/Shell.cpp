/*
 * Builds a turret that answers one attack with a long run of pulses. PerformAttack turns the node
 * by a step, fires, waits 0.075 s and repeats until its count is full; each pulse copies the
 * node's angle as it is set up. The angle and its direction stay in the gear between attacks,
 * while the count starts anew. The builders make the gear, the pulse and the splash, which are
 * found by their template names.
 */
#include "game/run/weapons/BurstingProjectile.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// A turret that sweeps from side to side, firing a pulse at every step. Each sweep goes on where the last one ended.
class Shell final : public PlanetWeaponRoot {
  /// In degrees: a step, and the limit on either side.
  static constexpr float rotationSpeed = 3.5f;
  static constexpr float maxRotation = 35;

  void Attack() override { PerformAttack(); }

  Task<> PerformAttack() {
    fireCount = 0;
    // Read once per attack, so an upgrade gained midway counts from the next one. 40 pulses take 3
    // s, 60 take 4.5 s.
    maxFireCount = HasSkill(Shell_Upgrade_B) ? 60 : 40;
    while (fireCount < maxFireCount) {
      rotationZ += movingClockwise ? rotationSpeed : -rotationSpeed;
      // Ten steps lead from the middle to 35, where the sweep turns. 40 pulses go from 0 to 35, to
      // -35 and back to 0, ending as they began; 60 add another swing to 35 and back, so the next
      // attack sets out the other way.
      if (std::abs(rotationZ) >= maxRotation) movingClockwise = !movingClockwise;
      // Turned before firing, since the pulse takes its heading from this node.
      node.SetRotation(rotationZ);
      Fire();
      co_await Delay(0.075f);
    }
  }

  void Fire() {
    SoundManager::Instance().PlaySfxOneTime("sfx_shell_attack", 0.5f);
    PlayAnim("Attack");
    Launch("P_ShellPulseBeam", E_ProjectileIndex::ShellPulseBeam, *this);
    ++fireCount;
  }

  float rotationZ = 0;
  bool movingClockwise = true;
  int fireCount = 0;
  int maxFireCount = 0;
};

/// Flies straight out along the shell's aim.
class ShellPulseBeam final : public BurstingProjectile {
 public:
  ShellPulseBeam() : BurstingProjectile("FX_Shell_Normal") {}

 private:
  void AfterInit() override { node.SetRotation(launcher->node.Rotation()); }
};

void BuildShell(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Shell);
  Node& hinge = root.AddChild("Hinge", Px(0, -40));
  hinge.SetScale(0.9f);
  Node& lid = look.AddPart(hinge, "Weapons/Shell_Lid", order::kModule);
  look.AddPart(hinge, "Weapons/Shell_Bowl", order::kModule);
  look.Reveal(Upgrade::B, AddPart(hinge, "Weapons/Shell_Pearls", order::kModule, Px(0, 5)));
  Node& pearl = AddPart(hinge, "Weapons/Shell_Pearl", order::kModule, Px(0, 10));
  Node& wave = look.Reveal(Upgrade::A, AddPart(hinge, "Weapons/Shell_Wave", order::kModule, Px(0, -30)));
  AddLoop(wave, 1).MoveX(wave, {{0, Px(-4)}, {0.5f, Px(4)}, {1, Px(-4)}});
  Node& glow = AddGlow(pearl, Color::Hex(0xc9f8ff), 2.2f).node;

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Idle", 2)
      .Loop()
      .AsDefault()
      .Squash(lid, {{0, {1, 1}}, {1, {1, 0.78f}}, {2, {1, 1}}})
      .Fade(glow, {{0, 0.3f}, {1, 0}, {2, 0.3f}});
  // The lid and the glow end on the values with which Idle begins, so the change of clips shows no
  // jump.
  animator.AddClip("Attack", 0.16f)
      .Squash(lid, {{0, {1.06f, 1.12f}}, {0.16f, {1, 1}}})
      .Scale(pearl, {{0, 1.25f}, {0.16f, 1}})
      .Fade(glow, {{0, 1}, {0.16f, 0.3f}})
      .Then("Idle");
  root.Add<Shell>();
}

void BuildBeam(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(14), .listensTo = layer::kTargets});
  root.Add<ShellPulseBeam>();
  Node& pulse = root.Add<UpgradeLook>(E_GearType::Shell).AddPart(root, "Weapons/Shell_Pulse", order::kProjectile);
  // Only the picture grows; the collider sits on the root and keeps its 14 px.
  root.Add<Animator>().AddClip("Spread", 0.4f).AsDefault().Scale(pulse, {{0, 0.5f}, {0.4f, 1.15f, Ease::OutQuad}});
}

void BuildSplash(Node& root) {
  Effect(root, 0.45f)
      .Flare({.art = "Fx/Ring", .color = Color::Hex(0xc9f8ff), .size = 1.9f, .seconds = 0.25f})
      .Particles({.sprites = {Art("Fx/Ring")},
                  .colors = {Color::Hex(0xc9f8ff), Color::Hex(0xffb8d9)},
                  .burst = 3,
                  .life = {0.3f, 0.45f},
                  .speed = {90, 200},
                  .spread = 120,
                  .size = {0.1f, 0.2f}});
}

const Template kShell{"Shell", BuildShell};
const Template kBeam{"P_ShellPulseBeam", BuildBeam};
const Template kSplash{"FX_Shell_Normal", BuildSplash};

}  // namespace
}  // namespace velkaro
