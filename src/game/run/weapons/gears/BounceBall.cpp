/*
 * Builds the bouncing ball and adds the launcher's skills to what `BounceRoot` does. Extra bounces
 * are counted at each activation, and the split is decided when the base calls `CheckSplit`. The
 * looks of both upgrades hang on an `UpgradeLook`.
 */
#include "engine/render/TrailRenderer.h"
#include "game/run/weapons/BounceRoot.h"
#include "game/run/weapons/UpgradeLook.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// The ball launcher's ball. Upgraded, it splits on its first bounce.
class BounceBall final : public BounceRoot {
 public:
  BounceBall() : BounceRoot(Px(20), 0) { InitTrail(Color::Hex(0x3200ff)); }

 private:
  void OnEnable() override {
    BounceRoot::OnEnable();
    // One more bounce for each card taken. It is read here and not in the constructor, since a
    // pooled ball flies again after more cards.
    AddBounceCount(SkillLevel(Ball_Bounce_Up));
  }

  void CheckSplit() override {
    // A copy never splits again, or the balls would go on multiplying.
    if (IsCopied() || !HasSkill(Ball_Upgrade_B)) return;
    SplitBall(false);
    if (DiggerBonus(Ball_Upgrade_B)) SplitBall(true);
  }
};

void BuildBall(Node& root) {
  root.Add<BounceBall>();
  auto& look = root.Add<UpgradeLook>(E_GearType::Ball);
  root.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Star")},
                                        .colors = {Color::Hex(0xffb8ec), kWhite},
                                        .rate = 22,
                                        .life = 0.35f,
                                        .radius = {0, 12},
                                        .spin = {-200, 200},
                                        .size = {0.3f, 0.5f},
                                        .endSize = 0.2f},
                            order::kProjectile - 1);
  // Both trails sit on this one node, so they stay off together until upgrade A.
  Node& flames = look.Reveal(Upgrade::A, root.AddChild("Flames"));
  const auto addTongue = [&flames](float width, float seconds, Color color) {
    flames.Add<TrailRenderer>(
        TrailDef{
            .seconds = seconds, .width = width, .color = color, .endColor = color.WithAlpha(0.4f), .additive = false},
        order::kProjectile - 1);
  };
  // A wide orange trail of 0.12 s around a narrower, paler one of 0.08 s, which reads as a flame
  // with a bright core.
  addTongue(46, 0.12f, Color::Hex(0xff8a3d));
  addTongue(26, 0.08f, Color::Hex(0xfff2a8));
  AddSpin(look.AddPart(root, "Weapons/Ball", order::kProjectile), 540);
}

const Template kBall{"P_BounceBall", BuildBall};

}  // namespace
}  // namespace velkaro
