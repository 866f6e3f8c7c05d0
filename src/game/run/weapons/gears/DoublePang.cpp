/*
 * Builds the two gloves and deals their blows. Unupgraded, `Punch` winds up, hurts the rows in
 * reach and kicks the board; with upgrade A each attack is a weaker blow without wind-up or kick.
 * `Arm` only draws the gloves: clips drive it, and it never hurts anything. The clips and the
 * attacks share `kWindUp` and `kJabDelay`, which keeps picture and damage in step.
 */
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/weapons/GearRoot.h"
#include "game/run/weapons/Targets.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr float kRadius = 7.5f;
/// Where the gloves land, on either side of the middle.
constexpr float kFistX = 3.8f;
constexpr float kWindUp = 0.075f;
constexpr float kJabDelay = 0.25f;

float GroundTop() { return GameManager::Instance().GetGc().GetNearstGroundY(); }

/// Two boxing gloves that pound every row nearby and kick the board upwards. Upgraded, they jab without rest instead.
class DoublePang final : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    if (HasSkill(DoublePang_Upgrade_A)) {
      animator->Ensure("Idle_UpgradeA");
      // Replaces the delay outright, so the haste from the other cards no longer counts.
      attackDelay = kJabDelay;
    } else {
      Hasten(SkillValue(DoublePang_Reduce_Delay) + SkillValue(DoublePang_Upgrade_B));
    }
  }

 private:
  void Attack() override {
    if (HasSkill(DoublePang_Upgrade_A)) {
      // The card's value is the share of full damage: 0.4 would make each blow deal 40%.
      AttackGround(SkillValue(DoublePang_Upgrade_A));
    } else {
      Punch();
    }
  }

  Task<> Punch() {
    PlayAnim("Attack");
    // The clip brings the gloves to the ground in this same time, so the damage falls on contact.
    co_await Delay(kWindUp);
    AttackGround(1);
    // Comes after the damage, so the rows are picked from where the gear stood before the kick.
    // The board is kicked even if no row was in reach.
    GameManager::Instance().GetBoard().KnockBack(kUp, 1 + SkillValue(DoublePang_Upgrade_B), 0.125f);
  }

  void AttackGround(float multiplier) {
    const std::vector<Ref<Ground>> rows = RowsWithin(node.Position(), kRadius);
    if (rows.empty()) return;
    SoundManager::Instance().PlaySfx("sfx_double_pang", std::max(multiplier, 0.5f));
    const BigNumber damage = GetDamage() * multiplier;
    for (const float x : {-kFistX, kFistX}) PlayEffect("FX_DoublePang", {x, GroundTop()});
    for (const Ref<Ground>& row : rows) {
      // Each row is hurt once per glove, so a damage of 10 takes 20 from it and shows two numbers.
      for (const float x : {-kFistX, kFistX}) Hurt(*row, damage, {x, row->node.Y()});
    }
  }
};

/// A glove on a spring, which a clip throws from 0, at rest, to 1, on the ground.
class Arm {
 public:
  // The spring and the glove hang on the shoulder, so its field must stay declared before theirs.
  Arm(Node& root, UpgradeLook& look, float side)
      : side(side),
        shoulder(root.AddChild("Arm", Px(side * 110, -28))),
        spring(AddSprite(shoulder, "Weapons/DoublePang_Spring", order::kGear)),
        glove(look.AddPart(shoulder, "Weapons/DoublePang_Glove", kGloveOrder)) {
    glove.SetScale({-side, 1});
    look.Reveal(Upgrade::B, AddPart(glove, "Weapons/DoublePang_Stud", kGloveOrder, Px(0, -6)));
  }

  void operator()(float thrown) const {
    // At rest `Aim` is skipped, and the empty vector has no weight at 0.
    const Vec2 reach = Lerp(kDown * kRestLength, thrown > 0 ? Aim() : Vec2{}, thrown);
    // A reach straight down has an angle of -90 and so gives no rotation. Spring and glove then
    // need only its length.
    shoulder.SetLocalRotation(reach.Angle() + 90);
    spring.SetSize({Px(38), reach.Length()});
    glove.SetLocalY(-reach.Length());
  }

 private:
  /// In front of its own impact.
  static constexpr int kGloveOrder = order::kEffectPicture;
  static constexpr float kRestLength = 0.55f;
  static constexpr float kGloveLength = 1.4f;

  /// With the ground out of reach it boxes the air.
  Vec2 Aim() const {
    const float gap = shoulder.Y() - GroundTop();
    if (gap > kRadius) return {side * 0.3f, -2};
    // The glove's own length is taken off the gap, so that its front meets the ground: a gap of 5
    // gives a reach of 3.6 down. From 1.95 downwards it stays at 0.55, so the arm never folds
    // upwards.
    return {side * kFistX - shoulder.X(), -std::max(gap - kGloveLength, kRestLength)};
  }

  float side;
  // References, so a copy of an `Arm` still moves the same nodes.
  Node& shoulder;
  SpriteRenderer& spring;
  Node& glove;
};

void BuildDoublePang(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::DoublePang);
  const Arm left(root, look, -1);
  const Arm right(root, look, 1);
  AddPart(root, "Weapons/DoublePang_Block", order::kGear - 1);

  Animator& animator = root.Add<Animator>();
  const Keys<float> rest{{0, 0}};
  animator.AddClip("Idle", 1).AsDefault().Value(rest, left).Value(rest, right);
  // Down at 0.075 s, held there until 0.25 s, and back at rest by 0.55 s.
  const Keys<float> punch{{0, 0}, {kWindUp, 1, Ease::InQuad}, {0.25f, 1}, {0.55f, 0, Ease::OutCubic}};
  animator.AddClip("Attack", 0.55f).Value(punch, left).Value(punch, right);
  // The gloves take turns, half a loop apart, so both land once per attack. First and last keys
  // agree, which lets the loop run on without a jump.
  animator.AddClip("Idle_UpgradeA", kJabDelay)
      .Loop()
      .Value({{0, 1}, {kJabDelay / 2, 0.15f}, {kJabDelay, 1}}, left)
      .Value({{0, 0.15f}, {kJabDelay / 2, 1}, {kJabDelay, 0.15f}}, right);
  root.Add<DoublePang>();
}

void BuildImpact(Node& root) {
  Effect(root, 0.55f)
      .Flare({.art = "Fx/Burst", .color = Color::Hex(0xffd23f), .size = 4.6f, .seconds = 0.25f, .additive = false})
      .Sparks(6, Color::Hex(0xffd23f), 800)
      .Debris(4);
}

const Template kDoublePang{"DoublePang", BuildDoublePang};
const Template kImpact{"FX_DoublePang", BuildImpact};

}  // namespace
}  // namespace velkaro
