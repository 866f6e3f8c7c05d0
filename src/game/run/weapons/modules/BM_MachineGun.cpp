/*
 * Builds a gun that fires one bullet an attack, the bullet itself and the flash of its impact.
 * String names tie the three templates together: the gun launches "P_MachineGunBullet_Blue", and
 * the bullet hands "FX_Gun_Blue" to its base class, the name under which the impact is built. A
 * name changed in one place has to change in the other too.
 */
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/run/weapons/ContinuousFireGunRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using BM_ContinuousFireGunRoot = ContinuousFireGun<BM_GearRoot>;

/// The deck's gatling: one straight blue bullet an attack.
class BM_MachineGun final : public BM_ContinuousFireGunRoot {
  void Attack() override {
    BM_ContinuousFireGunRoot::Attack();
    Launch("P_MachineGunBullet_Blue", E_ProjectileIndex::BM_MachineGunBullet, *this);
    SoundManager::Instance().PlaySfx("sfx_gatling_fire", 0.3f);
  }
};

class BM_MachineGunBullet final : public BurstingProjectile {
 public:
  BM_MachineGunBullet() : BurstingProjectile("FX_Gun_Blue", kSurface) {}
};

void BuildGun(Node& root) {
  root.Add<BM_MachineGun>();
  Node& flash = AddHiddenPart(root, "Weapons/BM_Gun_Flash", order::kModule, Px(0, -84));
  Node& barrels = AddPart(root, "Weapons/BM_Gun_Barrels", order::kModule);
  Node& drum = AddPart(root, "Weapons/BM_Gun_Drum", order::kModule);
  // A child of the drum, so the clip's squash of the drum carries the rotor along while the rotor
  // also turns by itself.
  Node& rotor = AddPart(drum, "Weapons/BM_Gun_Rotor", order::kModule, Px(0, 8));

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Stop", 1);
  // Barrels, drum and flash end at rest, so the next attack can restart the clip without a
  // leftover offset. The rotor starts at 0 again and ends at 72 degrees, a fifth of a turn.
  animator.AddClip("Attack", 0.25f)
      .Rotate(rotor, {{0, 0}, {0.25f, 72, Ease::OutQuad}})
      .MoveY(barrels, {{0, Px(12)}, {0.18f, 0, Ease::OutQuad}})
      .Squash(drum, {{0, {1.08f, 0.94f}}, {0.14f, {1, 1}}})
      .Active(flash, {{0, true}, {0.09f, false}})
      .Scale(flash, {{0, 1.2f}, {0.09f, 0.7f}});
}

void BuildBullet(Node& root) {
  // The offset is half the height, so the box reaches from the node's origin to 0.6 above it.
  root.Add<Collider>(ColliderDef{.size = {0.3f, 0.6f}, .offset = {0, 0.3f}, .listensTo = layer::kTargets});
  root.Add<BM_MachineGunBullet>();
  Node& bullet = AddPart(root, "Weapons/BM_Gun_Bullet", order::kProjectile);
  // Its tail would stick out above the drum.
  root.Add<Animator>().AddClip("Leave", 0.05f).AsDefault().Active(bullet, {{0, false}, {0.05f, true}});
}

void BuildImpact(Node& root) {
  constexpr Color kBlue = Color::Hex(0x4cc3ff);
  Effect(root, 0.55f)
      .Flare({.color = kBlue, .size = 3, .seconds = 0.18f})
      .Flare({.art = "Fx/Ring", .color = kBlue, .size = 1.6f, .seconds = 0.2f, .additive = false})
      .Sparks(3, kBlue)
      .Debris(1);
}

const Template kGun{"BM_Gun", BuildGun};
const Template kBullet{"P_MachineGunBullet_Blue", BuildBullet};
const Template kImpact{"FX_Gun_Blue", BuildImpact};

}  // namespace
}  // namespace velkaro
