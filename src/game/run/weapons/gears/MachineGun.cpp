#include "game/model/GameRoot.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/ContinuousFireGunRoot.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// The gun that every run begins with: one straight bullet an attack. It is ready at once after every card.
class MachineGun final : public ContinuousFireGunRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(MachineGun_Upgrade_A));
    elapsedAttackDelayTime = attackDelay;
  }

 private:
  void Attack() override {
    ContinuousFireGunRoot::Attack();
    Launch("P_MachineGunBullet", E_ProjectileIndex::MachineGunBullet, *this);
    SoundManager::Instance().PlaySfx("sfx_gun_shot", 0.35f);
  }
};

/// A planet weapon takes the guns' place under the deck, so they hang below it.
Node& AddMount(Node& gun) {
  Node& mount = gun.AddChild("Mount");
  if (GameRoot::UDS().GetEquipedPlanetWeapon() == E_GearType::None) return mount;
  mount.SetLocalY(Px(-72));
  AddPart(mount, "Run/Gun_Strut", order::kGear);
  return mount;
}

/// `look` is the suffix of its pictures.
Template::Builder GunTemplate(std::string look) {
  return [look](Node& root) {
    root.Add<MachineGun>();
    Node& mount = AddMount(root);
    Node& flash = AddHiddenPart(mount, "Run/Muzzle_Flash", order::kGear, Px(0, -68));
    // On a clip of its own, which a pause of the gun does not freeze.
    Effect(flash, 0.07f).clip.Scale(flash, {{0, 1.15f}, {0.07f, 0.7f}});
    Node& barrel = AddPart(mount, "Run/Gun_Barrel" + look, order::kGear);
    Node& body = AddPart(mount, "Run/Gun_Body" + look, order::kGear);

    Animator& animator = root.Add<Animator>();
    animator.AddClip("Stop", 1);
    animator.AddClip("Attack", 0.16f)
        .MoveY(barrel, {{0, Px(13)}, {0.16f, 0, Ease::OutQuad}})
        .Squash(body, {{0, {1.12f, 0.9f}}, {0.12f, {1, 1}}})
        .Event(0, [&flash] { flash.SetActive(true); });
  };
}

const Template kGun{"MachineGun", GunTemplate("")};
const Template kRapidGun{"MachineGun_Upgrade_A", GunTemplate("_Upgrade_A")};
const Template kPiercingGun{"MachineGun_Upgrade_B", GunTemplate("_Upgrade_B")};

}  // namespace
}  // namespace velkaro
