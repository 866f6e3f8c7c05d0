/*
 * Runs the missile launcher: an attack plays a signal, waits, and then launches one to three
 * missiles. The clip "Spon" shows the signal on the dish and the sight on the nearest enemy, while
 * the coroutine CallSalvo times the launches on its own. The two are tied only by kSignalSeconds,
 * which both use.
 */
#include "game/run/GameManager.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr float kSignalSeconds = 1;
constexpr float kSalvoGap = 0.5f;

/// A radar dish that calls missiles down from the sky.
class MisileLauncher final : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(Missile_Reduce_Delay) + DiggerBonus(Missile_Upgrade_B).value_or(0));
  }

 private:
  // Fever time is checked once, as the attack comes due; CallSalvo does not ask again between its
  // missiles.
  void Attack() override {
    if (!GameManager::Instance().IsFeverTime()) CallSalvo();
  }

  // Missiles leave at 1, 1.5 and 2 seconds. The third also needs the skill for the second, since
  // the coroutine returns early without it. Skills are read after each launch, so one gained
  // during the wait already counts.
  Task<> CallSalvo() {
    PlayAnim("Spon");
    SoundManager::Instance().PlaySfx("sfx_missile_signal", 0.75f);
    co_await Delay(kSignalSeconds);
    FireMissile();
    if (!HasSkill(Missile_Upgrade_A)) co_return;
    co_await Delay(kSalvoGap);
    FireMissile();
    if (!DiggerBonus(Missile_Upgrade_A)) co_return;
    co_await Delay(kSalvoGap);
    FireMissile();
  }

  void FireMissile() {
    Launch("P_Missile", E_ProjectileIndex::Missile, *this);
    SoundManager::Instance().PlaySfx("sfx_missile_launch");
  }
};

/// Marks the target until the first missile is about to land.
void AddSight(Node& root, Clip& signal) {
  Node& sight = root.AddChild("Sight");
  sight.SetActive(false);
  Node& ring = AddPart(sight, "Weapons/Missile_Sight", order::kEffectPicture);
  // The last track has a single key and ignores its value: it serves to move the sight to the
  // nearest enemy's height for as long as the clip plays.
  signal.Active(sight, {{0, true}, {signal.Length(), false}})
      .Scale(ring, {{0, 2.2f}, {0.35f, 1, Ease::OutBack}})
      .Fade(ring, {{0, 0}, {0.2f, 1}})
      .Rotate(ring, {{0, 0}, {signal.Length(), 180, Ease::OutCubic}})
      .Value({{0, 0}}, [&sight](float) { sight.SetPosition({0, GameManager::Instance().GetNearstEnemyY()}); });
}

void BuildLauncher(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Missile);
  Node& twin = look.Reveal(Upgrade::A, AddPart(root, "Weapons/Missile_Dish_Upgrade_A", order::kMachine, Px(12, -24)));
  twin.SetLocalRotation(-75);
  twin.SetScale(0.62f);
  AddPart(root, "Weapons/Missile_Mast", order::kMachine);
  Node& dish = look.AddPart(root, "Weapons/Missile_Dish", order::kMachine, Px(0, 14));
  auto& waves = dish.AddChild("Waves", Px(0, 51))
                    .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Ring")},
                                                      .colors = {Color::Hex(0xff8fa3)},
                                                      .life = 0.55f,
                                                      .size = 0.15f,
                                                      .endSize = 7,
                                                      .fadeOut = 0.8f,
                                                      .local = true},
                                          order::kEffect);

  Animator& animator = root.Add<Animator>();
  // Starts and ends at angle 0, so the loop closes without a jump.
  animator.AddClip("Idle", 4).Loop().AsDefault().Rotate(
      dish, {{0, 0}, {1, 28, Ease::OutSine}, {3, -28}, {4, 0, Ease::InSine}});
  // Lasts 1.9 seconds, 0.9 longer than the wait for the first missile, so the sight stays on while
  // that one falls.
  Clip& signal = animator.AddClip("Spon", kSignalSeconds + 0.9f).Then("Idle");
  signal.Squash(dish, {{0, {1.25f, 0.75f}}, {0.6f, {1, 1}, Ease::OutElastic}});
  // The emitter has no rate of its own, so these four events, spread over the signal's one second,
  // send out the rings.
  for (const float time : {0.0f, 0.25f, 0.5f, 0.75f}) signal.Event(time, [&waves] { waves.Emit(1); });
  AddSight(root, signal);
  root.Add<MisileLauncher>();
}

const Template kLauncher{"Missile", BuildLauncher};

}  // namespace
}  // namespace velkaro
