/*
 * Drops a missile from above, blasts the rows around its impact and, with upgrade B, sets the
 * surviving rows on fire. The trigger leads to Blast for each row in range and then to Colided,
 * which hides the missile and shows the explosion. Burning rows get their damage from ApplyDoT and
 * their flames from a separate coroutine; both are timed by kBurnTicks and kBurnTick, so they last
 * equally long.
 */
#include "game/model/rules/Balancing.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/Targets.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kDropHeight = 20;
/// How far below the point of impact the explosion is placed.
constexpr float kBlastDepth = 4.5f;
// Six ticks of 0.5 seconds make a burn of 3 seconds.
constexpr int kBurnTicks = 6;
constexpr float kBurnTick = 0.5f;

bool IsIncendiary() { return HasSkill(E_SkillType::Missile_Upgrade_B); }

/// The flames go out with the row, if that breaks first.
Task<> ShowFlames(Ref<Node> row) {
  // Both lives are noted before the wait, so that afterwards it is clear which of the two has
  // ended. Flames that burnt out by themselves are left alone; those that outlast their row are
  // switched off.
  const Life rowLife(*row);
  const Ref<Node> flames = PlayEffect("FX_Missile_Flames", row->Position());
  const Life flameLife(*flames);
  co_await Until([rowLife, flameLife] { return !rowLife || !flameLife; });
  if (flameLife) flames->SetActive(false);
}

/// Falls down the middle of the screen, and blasts the rows around the first unit that it touches.
class Missile final : public ProjectileRoot {
  // Starts 20 above the launch height, so the fall takes up part of the time before the hit.
  void AfterInit() override { node.SetPosition({0, startPos.y + kDropHeight}); }

  void Move() override { Advance(); }

  void OnTriggerEnter(Collider& other) override {
    // Touching something that is no victim changes nothing, and the missile falls on.
    if (!FindVictim(other)) return;
    for (const Ref<Ground>& row : RowsWithin(node.Position(), Balancing::GetMisileExolosionRange())) Blast(*row);
    Colided(true);
  }

  // Hits the row first and burns it only if it survived, as a broken row has nothing left to burn.
  // The burn is based on a quarter of the same damage value as the hit.
  void Blast(Ground& row) const {
    const BigNumber damage = launcher->GetDamage();
    launcher->Hurt(row, damage, row.node.Position());
    if (!IsIncendiary() || row.IsDie()) return;
    row.ApplyDoT(damage / 4, kBurnTick, kBurnTicks);
    ShowFlames(row.node);
  }

  void Colided(bool withEffect) override {
    node.SetActive(false);
    if (withEffect) ShowSmoke();
    // Played even when the missile ends without an effect.
    SoundManager::Instance().PlaySfx("sfx_missile_explosion");
  }

  void ShowSmoke() const {
    PlayEffect(IsIncendiary() ? "FX_Missile_UpgradeB" : "FX_Missile_Smoke", node.Position() + kDown * kBlastDepth);
    Camera::Main().Shake({.strength = {0.1f, 0.2f}, .seconds = 0.25f});
  }
};

void BuildMissile(Node& root) {
  root.Add<Collider>(ColliderDef{.size = {0.8f, 1.4f}, .offset = {0, 0.5f}, .listensTo = layer::kTargets});
  root.Add<Missile>();
  auto& look = root.Add<UpgradeLook>(E_GearType::Missile);
  Node& tail = root.AddChild("Tail", Px(0, 98));
  auto& exhaust = tail.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Puff")},
                                                        .rate = 60,
                                                        .life = 0.3f,
                                                        .radius = {0, 8},
                                                        .rotation = {0, 360},
                                                        .size = {0.5f, 0.7f},
                                                        .endSize = 0.3f},
                                            order::kEffect);
  // The emitter starts without colours of its own; upgrade B gives it fiery ones.
  look.On(Upgrade::B,
          [&exhaust] { exhaust.def.colors = {Color::Hex(0xff8a3d), Color::Hex(0xffd23f), Color::Hex(0xff5a36)}; });
  Node& flame = AddPart(tail, "Weapons/Flame", order::kEffectPicture);
  AddLoop(flame, 0.1f).Squash(flame, {{0, {1.1f, 1.3f}}, {0.05f, {0.9f, 1.8f}}, {0.1f, {1.1f, 1.3f}}});
  look.AddPart(root, "Weapons/Missile", order::kEffectPicture, Px(0, 36));
}

// The builder runs after this function has returned, so it keeps copies of the colours and the
// count.
Template::Builder ExplosionTemplate(Color glow, Color smoke, int fireballs) {
  return [=](Node& root) {
    constexpr float kSeconds = 0.7f;
    // The root is placed 4.5 below the missile, and this child 3.9 above the root, so the burst
    // shows 0.6 below the missile's position.
    Node& impact = root.AddChild("Impact", {0, kBlastDepth - 0.6f});
    // The child runs an effect of its own, so the root's clip switches it on at the start of each
    // play.
    Effect(root, kSeconds).clip.Event(0, [&impact] { impact.SetActive(true); });
    Effect(impact, kSeconds)
        .Smoke(9, 2.2f, smoke)
        .Debris(12)
        .Particles({.sprites = {Art("Weapons/Fireball")},
                    .burst = fireballs,
                    .life = {0.3f, 0.5f},
                    .radius = {0, 40},
                    .speed = {150, 620},
                    .drag = 6,
                    .rotation = {0, 360},
                    .size = {0.8f, 1.4f},
                    .endSize = 0.25f,
                    .fadeOut = 0.15f})
        .Flare({.color = glow, .size = 11, .seconds = 0.35f})
        .Flare({.art = "Fx/Ring", .color = glow, .size = 8, .seconds = 0.3f})
        .Sparks(12, glow, 1000);
  };
}

void BuildFlames(Node& root) {
  // Has the length of the burn, so the flames end with the last tick if the row holds out.
  Effect(root, kBurnTicks * kBurnTick)
      .Particles({.sprites = {Art("Weapons/Flame")},
                  .rate = 12,
                  .life = 0.55f,
                  .area = {520, 40},
                  .speed = 30,
                  .spread = 0,
                  .size = {0.9f, 1.3f},
                  .endSize = 0.4f,
                  .fadeIn = 0.15f});
}

const Template kMissile{"P_Missile", BuildMissile};
const Template kExplosion{"FX_Missile_Smoke", ExplosionTemplate(Color::Hex(0xffc53f), kWhite, 8)};
const Template kFieryExplosion{"FX_Missile_UpgradeB",
                               ExplosionTemplate(Color::Hex(0xff5a36), Color::Hex(0x4d4478), 14)};
const Template kFlames{"FX_Missile_Flames", BuildFlames};

}  // namespace
}  // namespace velkaro
