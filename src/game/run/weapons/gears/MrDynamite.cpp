/*
 * Runs a figure that throws sticks of dynamite in a series, and the sticks themselves. Attack sets
 * the length of the series and plays the clip "Attack", whose event calls DropDynamite and whose
 * end calls EndAttack; that starts the clip again until the count is reached. Each stick flies by
 * its physics body, and Colided blasts the rows around it. The clip therefore drives the series:
 * without its two callbacks no stick would leave and no second throw would follow.
 */
#include "engine/physics/Body.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/Targets.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr float kBlastRadius = 4;

// Doubles the blast radius from 4 to 8 with upgrade B.
float BlastScale() { return HasSkill(MrDynamite_Upgrade_B) ? 2 : 1; }

/// Throws a series of sticks, one for each play of his clip "Attack"; the longer the series, the faster it plays.
class MrDynamite final : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(MrDynamite_Reduce_Delay) + SkillValue(MrDynamite_Upgrade_B) +
           DiggerBonus(MrDynamite_Upgrade_B).value_or(0));
  }

  void DropDynamite() { Launch("P_Dynamite", E_ProjectileIndex::Dynamite, *this); }

  // Called at the end of each throw. Once the series is done it sets the speed back to 1, which
  // the next Attack changes again.
  void EndAttack() {
    if (attackCount < maxAttackCount) return StartAttack();
    animator->speed = 1;
  }

 private:
  void Attack() override {
    SoundManager::Instance().PlaySfx("sfx_mr_dynamite_attack");
    attackCount = 0;
    // Level 2 with upgrade A gives 2 + 3 = 5 sticks. The speed is then 1 + 0.2 * 4 = 1.8, so each
    // clip of 0.6 seconds takes about 0.33.
    maxAttackCount = SkillLevel(MrDynamite_Add) + (HasSkill(MrDynamite_Upgrade_A) ? 3 : 0);
    animator->speed = 1 + 0.2f * (maxAttackCount - 1);
    StartAttack();
  }

  // Counts before playing, so attackCount already includes the throw under way when EndAttack
  // compares it.
  void StartAttack() {
    ++attackCount;
    PlayAnim("Attack");
  }

  int maxAttackCount = 0;
  int attackCount = 0;
};

/// Is tossed up from the middle of the board. Wherever its flight ends it blasts the rows around, so a row that it
/// lands on is hurt twice.
class Dynamite final : public ProjectileRoot {
  void AfterInit() override {
    node.SetPosition({0, startPos.y + 0.2f});
    Fire();
  }

  void Fire() {
    Body& rb = node.Get<Body>();
    // Leans 5 degrees to one side or the other at random: of the speed of 16, about 1.4 goes
    // sideways and 15.9 upwards.
    rb.velocity = kUp.Rotated(Random::Value() < 0.5f ? 5 : -5) * 16;
    rb.angularVelocity = 720;
    node.SetRotation(138);
  }

  // Left empty because the Body moves the stick; advancing it here as well would add a second
  // motion.
  void Move() override {}

  void Colided(bool withEffect) override {
    for (const Ref<Ground>& row : RowsWithin(node.Position(), kBlastRadius * BlastScale())) {
      // The random spot is just the place given for the hit; the damage is the same for each row
      // in range.
      launcher->Hurt(*row, launcher->GetDamage(), RandomSpotOn(*row, -2, 2.5f));
    }
    node.SetActive(false);
    if (withEffect) ShowSmoke();
  }

  void ShowSmoke() const {
    // The picture grows by the square root, about 1.41 times for a doubled radius, so that it does
    // not swamp the board.
    PlayEffect("FX_Dynamite_Ground", node.Position()).SetScale(std::sqrt(BlastScale()));
    SoundManager::Instance().PlaySfx("sfx_mr_dynamite_boom");
  }
};

Node& AddFuseSpark(Node& parent, int order, Vec2 position) {
  Node& spark = AddPart(parent, "Weapons/MrDynamite_Spark", order, position);
  AddLoop(spark, 0.2f).Scale(spark, {{0, 0.8f}, {0.1f, 1.2f}, {0.2f, 0.8f}}).Rotate(spark, {{0, 0}, {0.2f, 50}});
  return spark;
}

void BuildMrDynamite(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::MrDynamite);
  auto& gear = root.Add<MrDynamite>();
  // Sets him off from the machine behind him.
  AddPart(root, "Weapons/MrDynamite_Shadow", order::kModule, Px(0, 34));
  Node& stance = root.AddChild("Stance");
  stance.SetScale(1.12f);
  AddLoop(stance, 1.4f).Rotate(stance, {{0, -3}, {0.7f, 3}, {1.4f, -3}});
  Node& figure = stance.AddChild("Figure");
  look.Reveal(Upgrade::A, AddPart(figure, "Weapons/MrDynamite_Bundle", order::kModule));
  look.AddPart(figure, "Weapons/MrDynamite_Body", order::kModule);
  AddFuseSpark(figure, order::kModule, Px(32, 72));
  Node& arm = AddPart(figure, "Weapons/MrDynamite_Arm", order::kModule, Px(-18, 28));
  Node& stick = look.AddPart(arm, "Weapons/MrDynamite_Stick", order::kModule, Px(-24, -16));
  stick.SetScale(0.7f);
  // Only the clip shows the stick in his hand, from the start of a throw until the release.
  stick.SetActive(false);

  // The stick in the hand vanishes and the real one is launched at this same moment, so the two
  // are not seen together.
  constexpr float kRelease = 0.32f;
  root.Add<Animator>()
      .AddClip("Attack", 0.6f)
      .Active(stick, {{0, true}, {kRelease, false}})
      .Rotate(arm, {{0, 0}, {0.22f, 35}, {kRelease + 0.04f, -125, Ease::InQuad}, {0.6f, 0}})
      .Squash(figure, {{0, {1, 1}}, {0.22f, {1.15f, 0.82f}}, {kRelease + 0.04f, {0.9f, 1.15f}}, {0.6f, {1, 1}}})
      .MoveY(figure, {{0.24f, 0}, {0.42f, Px(16), Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})
      .Event(kRelease, gear, &MrDynamite::DropDynamite)
      .AtEnd(gear, &MrDynamite::EndAttack);
}

void BuildStick(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(16), .listensTo = layer::kTargets});
  // Four times the usual gravity brings the stick down quickly after its toss.
  root.Add<Body>(BodyDef{.gravityScale = 4});
  root.Add<Dynamite>();
  root.Add<UpgradeLook>(E_GearType::MrDynamite).AddPart(root, "Weapons/MrDynamite_Stick", order::kEffectPicture);
  AddFuseSpark(root, order::kEffectPicture, Px(7, 34))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark")},
                                        .colors = {kGold, kWhite},
                                        .rate = 40,
                                        .life = 0.3f,
                                        .speed = {20, 80},
                                        .size = {0.25f, 0.45f},
                                        .endSize = 0.3f},
                            order::kEffect);
}

void BuildBoom(Node& root) {
  Node& boom = AddPart(root, "Weapons/MrDynamite_Boom", order::kEffectPicture);
  // The ring is 2 * 4 = 8 wide, the diameter of the blast without upgrades.
  Effect(root, 0.65f)
      .Flare({.art = "Fx/Ring", .color = Color::Hex(0xff6078), .size = 2 * kBlastRadius, .seconds = 0.35f})
      .Smoke(7, 1.7f, Color::Hex(0x6a5f94))
      .Sparks(10, kGold, 800)
      .Debris(9)
      .clip.Scale(boom, {{0, 0.3f}, {0.1f, 1.15f, Ease::OutQuad}, {0.38f, 0, Ease::InCubic}})
      .Rotate(boom, {{0, 0}, {0.38f, 25}});
}

const Template kMrDynamite{"MrDynamite", BuildMrDynamite};
const Template kStick{"P_Dynamite", BuildStick};
const Template kBoom{"FX_Dynamite_Ground", BuildBoom};

}  // namespace
}  // namespace velkaro
