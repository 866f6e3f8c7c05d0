/*
 * Cuts whatever touches a blade that hangs under the board, and with an upgrade drives that blade
 * into the nearest enemy. Two gears share the work: Saw owns the arm and the drive, SawBlade the
 * contact, the damage and the sparks. Saw initialises the blade and passes later delay updates on
 * to it, and both run on attack timers of their own. Whenever the blade moves, the arm is resized
 * to reach it.
 */
#include "game/run/GameManager.h"
#include "game/run/UnitRoot.h"
#include "game/run/weapons/GearRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr float kBladeRadius = Px(58);
constexpr float kArmWidth = 0.28f;
constexpr float kShotDelay = 5;

/// Cuts the unit that it touches. It is a gear with a timer of its own, which the board does not know of and so never
/// pauses.
class SawBlade final : public GearRoot {
 public:
  SawBlade(Node& disc, ParticleEmitter& sawEffects) : disc(disc), sawEffects(sawEffects) {}

  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    // With bonuses that sum to 0.2 the disc turns at 312 * 1.6 = 499.2 degrees a second: the spin
    // gains three times the bonus, while Hasten gets the plain 0.2.
    const float bonus = SkillValue(Saw_Speed_Up) + SkillValue(Saw_Upgrade_A) + DiggerBonus(Saw_Upgrade_B).value_or(0);
    rps = 312 * (1 + 3 * bonus);
    Hasten(bonus);
    // Fills the timer, so the blade is due to cut at once after an update instead of waiting out a
    // whole delay.
    elapsedAttackDelayTime = attackDelay;
  }

 private:
  void OnTriggerStay(Collider& other) override {
    // The first collider is kept, and others that overlap are ignored as long as it is set.
    if (!collidedTarget) collidedTarget = other;
  }

  void CheckUpdate() override {
    disc->Rotate(rps * Time::Delta());
    if (!collidedTarget) return;
    // Sparks fly from the top of the target, but no higher than the middle of the blade. With the
    // blade at 3, a top at 2 puts them at 2 and a top at 5 puts them at 3.
    sawEffects->node.SetY(std::min(collidedTarget->Bounds().max.y, node.Y()));
    sawEffects->Emit(2);
  }

  void Attack() override {
    UnitRoot* unit = GetCollidedUnit();
    // With no unit in reach there is neither damage nor sound.
    if (!unit) return;
    Hurt(*unit, GetDamage(), {node.X(), unit->node.Y()});
    SoundManager::Instance().PlaySfx("sfx_saw", 0.6f);
  }

  Ref<Node> disc;
  Ref<ParticleEmitter> sawEffects;
  /// Degrees a second.
  float rps = 0;
};

/// Holds a blade under the board. Upgraded, it drives the blade down into the target every few seconds.
class Saw final : public GearRoot {
 public:
  Saw(SpriteRenderer& sawArm, SawBlade& sawBlade) : sawArm(sawArm), sawBlade(sawBlade) {}

  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    // Comes after the base call to replace its result, so skills do not change the time between
    // drives.
    attackDelay = kShotDelay;
    isUpgradeB = HasSkill(Saw_Upgrade_B);
    // This can run before AfterInit has initialised the blade, which is then passed over.
    if (sawBlade->IsInit()) sawBlade->UpdateAttackDelay();
  }

 private:
  void AfterInit() override {
    GearRoot::AfterInit();
    sawBlade->Init(E_GearType::Saw);
    FitArm();
  }

  bool IsFireAvailable() const { return isUpgradeB && !isActivatedUpgradeB; }

  // If the timer comes up without the upgrade or during a drive, nothing happens.
  void Attack() override {
    if (IsFireAvailable()) Fire();
  }

  Task<> Fire() {
    isActivatedUpgradeB = true;
    SoundManager::Instance().PlaySfx("sfx_whoosh");
    const Action fitArm = [this] { FitArm(); };
    // Goes 0.75 below the enemy's height, but never above 12: an enemy at 10 gives 9.25, one at 15
    // gives 12.
    const float depth = std::min(GameManager::Instance().GetNearstEnemyY() - 0.75f, 12.0f);
    co_await tween::MoveY(sawBlade->node, depth, 0.5f).Eased(Ease::OutCubic).OnUpdate(fitArm);
    co_await Delay(1.5f);
    // The way back is not awaited, so the flag is cleared as it starts. It aims at local 0, the
    // resting place under the root, while the drive aimed at a world height.
    tween::LocalMoveY(sawBlade->node, 0, 0.25f).Eased(Ease::OutCubic).OnUpdate(fitArm);
    isActivatedUpgradeB = false;
  }

  // Both heights are local, so arm and blade must have the same parent. At rest the arm is 2.45 -
  // 0 = 2.45 long; with the blade at -4 it is 6.45.
  void FitArm() { sawArm->SetSize({kArmWidth, sawArm->node.LocalPosition().y - sawBlade->node.LocalPosition().y}); }

  Ref<SpriteRenderer> sawArm;
  Ref<SawBlade> sawBlade;
  bool isUpgradeB = false;
  bool isActivatedUpgradeB = false;
};

SawBlade& AddBlade(Node& root, UpgradeLook& look) {
  Node& blade = root.AddChild("Blade");
  blade.Add<Collider>(ColliderDef{.radius = kBladeRadius, .listensTo = layer::kTargets});
  look.Reveal(Upgrade::A, blade.AddChild("Flames"))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Weapons/Flame")},
                                        .rate = 14,
                                        .life = 0.45f,
                                        .radius = 40,
                                        .spread = 200,
                                        .gravity = -300,
                                        .size = {0.7f, 1},
                                        .endSize = 0.3f,
                                        .local = true},
                            order::kGear);
  // The disc is a node of its own, so its spin leaves the hub, flames and sparks unturned.
  Node& disc = look.AddPart(blade, "Weapons/Saw_Blade", order::kGear);
  look.AddPart(blade, "Weapons/Saw_Hub", order::kGear);
  auto& sparks = blade.AddChild("Sparks").Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Streak")},
                                                                           .colors = {Color::Hex(0xffd23f), kWhite},
                                                                           .life = {0.2f, 0.4f},
                                                                           .radius = {10, 45},
                                                                           .speed = {400, 800},
                                                                           .direction = 40,
                                                                           .spread = 55,
                                                                           .gravity = 1400,
                                                                           .alignToVelocity = true,
                                                                           .size = {0.3f, 0.6f}},
                                                               order::kEffect);
  return blade.Add<SawBlade>(disc, sparks);
}

void BuildSaw(Node& root) {
  constexpr Vec2 kUnderDeck{0, 2.45f};
  auto& look = root.Add<UpgradeLook>(E_GearType::Saw);
  SpriteRenderer& arm = look.AddSprite(root, "Weapons/Saw_Arm", order::kGear - 1, kUnderDeck);
  // Tiled, so the arm repeats its picture as FitArm lengthens it, instead of stretching it.
  arm.style.mode = DrawMode::Tiled;
  look.AddPart(root, "Weapons/Saw_Mount", order::kGear - 1, kUnderDeck);
  root.Add<Saw>(arm, AddBlade(root, look));
}

const Template kSaw{"Saw", BuildSaw};

}  // namespace
}  // namespace velkaro
