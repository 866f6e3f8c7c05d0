/*
 * Builds the machine gun's bullet and the two impact effects it can leave. AfterInit reads the
 * skills at launch and picks range, piercing, picture and effect from them, and Move then carries
 * the bullet on and decides when it may be seen.
 */
#include "game/run/RunParts.h"
#include "game/run/weapons/BurstingProjectile.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// Flies straight down. Upgraded, it pierces one unit, or two with the right digger.
class MachineGunBullet final : public BurstingProjectile {
 public:
  explicit MachineGunBullet(SpriteRenderer& spr) : BurstingProjectile("FX_Gun_Normal", kSurface), spr(spr) {}

 private:
  void AfterInit() override {
    range *= 1 + SkillValue(MachineGun_Range_Up);
    isPiercing = HasSkill(MachineGun_Upgrade_B);
    // Has to match the name of one of the impact templates at the end.
    effectKey = isPiercing ? "FX_Gun_UpgradeB" : "FX_Gun_Normal";
    spr->sprite = isPiercing ? bullet_UpgradeB : bullet_Normal;
    if (DiggerBonus(MachineGun_Upgrade_B)) maxPierceCount = 2;
    // Its tail would stick out above the deck.
    spr->node.SetActive(false);
  }

  void Move() override {
    Advance();
    // Hidden for the first unit of its flight, measured from startPos, and shown from then on.
    spr->node.SetActive(Distance(startPos, node.Position()) > 1);
  }

  Ref<SpriteRenderer> spr;
  const Sprite bullet_Normal = Art("Run/Bullet");
  const Sprite bullet_UpgradeB = Art("Run/Bullet_Upgrade_B");
};

void BuildBullet(Node& root) {
  root.Add<Collider>(ColliderDef{.size = {0.25f, 0.6f}, .offset = {0, 0.3f}, .listensTo = layer::kTargets});
  root.Add<MachineGunBullet>(AddSprite(root, "Run/Bullet", order::kProjectile + 1));
}

// Both impacts share this shape and differ in colour alone; the burst takes the same colour, mixed
// 70% towards white.
Template::Builder ImpactTemplate(Color color) {
  return [color](Node& root) {
    Effect(root, 0.55f)
        .Flare({.color = color, .size = 3, .seconds = 0.18f})
        .Flare({.art = "Fx/Burst", .color = Lerp(color, kWhite, 0.7f), .size = 1.3f, .seconds = 0.12f})
        .Debris(2);
  };
}

const Template kBullet{"P_MachineGunBullet", BuildBullet};
const Template kImpact{"FX_Gun_Normal", ImpactTemplate(Color::Hex(0xffc53f))};
const Template kPiercingImpact{"FX_Gun_UpgradeB", ImpactTemplate(Color::Hex(0xff6ad5))};

}  // namespace
}  // namespace velkaro
