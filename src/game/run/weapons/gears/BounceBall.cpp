#include "game/run/GameManager.h"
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
    AddBounceCount(GameManager::Instance().GetSkillLevel(Ball_Bounce_Up));
  }

  void CheckSplit() override {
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
  look.Reveal(Upgrade::A, root.AddChild("Flames"))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Weapons/Fireball")},
                                        .rate = 60,
                                        .life = 0.16f,
                                        .rotation = {0, 360},
                                        .size = 0.42f,
                                        .endSize = 0.25f},
                            order::kProjectile);
  AddSpin(look.AddPart(root, "Weapons/Ball", order::kProjectile), 540);
}

const Template kBall{"P_BounceBall", BuildBall};

}  // namespace
}  // namespace velkaro
