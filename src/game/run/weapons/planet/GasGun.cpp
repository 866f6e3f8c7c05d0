#include "game/run/weapons/LingeringRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// How far below the gun a cloud forms.
constexpr float kCloudDepth = 12;
constexpr float kFadeSeconds = 0.3f;

/// Blasts a cloud of poison gas far below itself.
class GasGun final : public PlanetWeaponRoot {
 public:
  /// Called by the clip "Attack".
  void ShowGas() { Launch("P_PoisonGas", E_ProjectileIndex::PoisonGas, *this); }

 private:
  void Attack() override {
    PlayAnim("Attack");
    SoundManager::Instance().PlaySfx("sfx_gasgun_blast", 0.65f);
  }
};

/// Stays where it has formed, hits the first unit that it touches, and from then on poisons the rows around it.
class PoisonGas final : public LingeringRoot {
  void AfterInit() override {
    node.Translate(kDown * kCloudDepth);
    formedAt = Time::Now();
    Show();
  }

  void Show() {
    tween::Fade(node, 1, kFadeSeconds).From(0);
    SoundManager::Instance().PlaySfx("sfx_gasgun_idle", 0.45f);
  }

  /// One that has met nothing by the time the gun reaches it, or in as long as its poison would last, would hang there
  /// for ever: over a boss that the board stands above, every attack would leave one more.
  void Move() override {
    if (isCollided) return;
    if (launcher->node.Y() < node.Y() || Time::Now() - formedAt > Ticks{}.interval * MaxTicks()) range = 0;
  }

  Task<> Linger() override {
    co_await StartTick({.maxTickCount = MaxTicks()});
    co_await tween::Fade(node, 0, kFadeSeconds);
    node.SetActive(false);
  }

  int MaxTicks() const { return HasSkill(GasGun_Upgrade_B) ? 15 : 10; }

  double formedAt = 0;
};

ParticleEmitter& AddPuffs(Node& parent, UpgradeLook& look, ParticleDef def) {
  def.sprites = {Art("Weapons/GasGun_Puff")};
  def.rotation = {-40, 40};
  auto& puffs = parent.Add<ParticleEmitter>(std::move(def), order::kProjectile);
  look.On(Upgrade::B, [&puffs] { puffs.def.sprites = {Art("Weapons/GasGun_Puff_Upgrade_B")}; });
  return puffs;
}

void BuildGun(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::GasGun);
  Node& tank = root.AddChild("Tank", Px(0, -22));
  AddPuffs(look.Reveal(Upgrade::B, tank.AddChild("Fog", Px(0, -12))), look,
           {.rate = 6,
            .life = 1.2f,
            .radius = 42,
            .speed = 16,
            .size = 0.42f,
            .endSize = 0.6f,
            .fadeIn = 0.2f,
            .local = true});
  look.AddPart(tank, "Weapons/GasGun_Tank", order::kModule);
  Node& gauge = look.Reveal(Upgrade::A, AddPart(tank, "Weapons/GasGun_Gauge", order::kModule, Px(38, 36)));
  AddLoop(gauge, 0.16f).Rotate(gauge, {{0, -7}, {0.08f, 7}, {0.16f, -7}});
  Node& nozzle = AddPart(tank, "Weapons/GasGun_Nozzle", order::kModule, Px(0, -8));
  auto& jet = AddPuffs(root.AddChild("Jet", Px(0, -70)), look,
                       {.life = {0.35f, 0.55f},
                        .speed = {300, 1500},
                        .direction = -90,
                        .spread = 14,
                        .drag = 2.5f,
                        .size = {0.18f, 0.3f},
                        .endSize = 2.6f});

  auto& gun = root.Add<GasGun>();
  root.Add<Animator>()
      .AddClip("Attack", 0.8f)
      .Squash(tank, {{0, {1, 1}}, {0.2f, {1.25f, 1.1f}}, {0.3f, {0.82f, 1.08f}}, {0.8f, {1, 1}, Ease::OutElastic}})
      .Squash(nozzle, {{0.2f, {1, 1}}, {0.28f, {1.4f, 1.2f}}, {0.6f, {1, 1}}})
      .Event(0.2f, [&jet] { jet.Emit(16); })
      .Event(0.35f, gun, &GasGun::ShowGas);
}

void BuildCloud(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = 2, .listensTo = layer::kTargets});
  root.Add<PoisonGas>();
  auto& look = root.Add<UpgradeLook>(E_GearType::GasGun);
  // Wider than the jump button, behind which it forms.
  Node& billows = root.AddChild("Billows");
  billows.tint.a = 0.85f;
  AddPuffs(billows, look,
           {.rate = 30,
            .prewarm = true,
            .life = 1.1f,
            .area = {380, 0},
            .radius = {10, 70},
            .speed = 28,
            .spin = {-25, 25},
            .size = {0.7f, 1},
            .endSize = 1.2f,
            .fadeIn = 0.2f,
            .fadeOut = 0.25f});
  for (const float side : {-1.0f, 1.0f}) {
    Node& skull = AddPart(root, "Weapons/GasGun_Skull", order::kProjectile, Px(side * 150, 20));
    AddLoop(skull, 1).Rotate(skull, {{0, side * -12}, {0.5f, side * 12}, {1, side * -12}});
  }
}

const Template kGun{"GasGun", BuildGun};
const Template kCloud{"P_PoisonGas", BuildCloud};

}  // namespace
}  // namespace velkaro
