/*
 * Builds the cannon and runs its shots. A tween swings the head without end; an attack pauses it,
 * lets the "Aim" clip play up to the shot, sends off one ball or two, and then lets the swing go
 * on. Skills shorten the delay and speed up the ball through `UpdateAttackDelay`, which leaves the
 * speed in `spd` for `FireBall`.
 */
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/weapons/BounceRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// A cannon that swings from side to side, and holds still to shoot a bouncing ball.
class BallLauncher final : public GearRoot {
 public:
  BallLauncher(Node& ballHead, ParticleEmitter& muzzleSmoke) : ballHead(ballHead), muzzleSmoke(muzzleSmoke) {}

  // Starts at opposite ends on the two sides, so that a left and a right cannon swing as mirror
  // images.
  void OnMounted() override { SetStartRotation(node.LocalPosition().x < 0 ? kSwing : -kSwing); }

  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    const float bonus = SkillValue(Ball_Upgrade_A);
    Hasten(bonus);
    const ProjectileData& ball = ProjectileData::ProjectileDataMap.at(static_cast<int>(E_ProjectileIndex::BounceBall));
    // Worked out from the table's speed and not from the last `spd`, so repeated calls don't add
    // up. A bonus of 0.2 makes the ball 1.5 times as fast and divides the delay by 1.2.
    spd = ball.spd * (1 + 2.5f * bonus);
  }

 private:
  static constexpr float kSwing = 45;

  void SetStartRotation(float angle) {
    ballHead->SetLocalRotation(angle);
    rotationTweener = tween::Rotate(*ballHead, -angle, 5).Eased(Ease::Linear).Loops(kForever, LoopMode::Yoyo);
  }

  void Attack() override {
    if (!GameManager::Instance().IsFeverTime()) Shoot();
  }

  Task<> Shoot() {
    rotationTweener.Pause();
    PlayAnim("Aim");
    co_await Delay(0.5f);
    co_await FireBall();
    // Only the presence of the bonus counts here, not its size.
    if (DiggerBonus(Ball_Upgrade_A)) {
      co_await Delay(0.1f);
      co_await FireBall();
    }
    co_await Delay(HasSkill(Ball_Upgrade_A) ? 0.25f : 0.5f);
    rotationTweener.Resume();
  }

  Task<> FireBall() {
    SoundManager::Instance().PlaySfx("sfx_ball_out");
    auto& ball = Launch<BounceRoot>("P_BounceBall", E_ProjectileIndex::BounceBall, *this);
    // The ball waits at the muzzle while the head swells. If its life ends in that time, it must
    // not be given a velocity.
    const Life life(ball.node);
    ball.node.SetPosition(ballHead->Position());
    co_await tween::Scale(*ballHead, 1.25f, 0.125f);
    // Not awaited, so the ball leaves at the peak of the swelling. It is done within 0.075 s,
    // before a second ball's 0.1 s pause is over.
    tween::Scale(*ballHead, 1, 0.075f);
    muzzleSmoke->Emit(4);
    if (life) ball.SetVelocity(-ballHead->Up() * spd);
  }

  Ref<Node> ballHead;
  Ref<ParticleEmitter> muzzleSmoke;
  Tween rotationTweener;
  float spd = 0;
};

void BuildLauncher(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Ball);
  look.Reveal(Upgrade::B, AddPart(root, "Weapons/Ball_Rack", order::kGear));
  AddPart(root, "Weapons/Ball_Mount", order::kGear);
  Node& head = root.AddChild("Head", Px(0, -36));
  Node& cannon = look.AddPart(head, "Weapons/Ball_Cannon", order::kGear);
  auto& smoke = head.AddChild("Muzzle", Px(0, -48))
                    .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Puff")},
                                                      .life = {0.25f, 0.4f},
                                                      .speed = {90, 240},
                                                      .direction = -90,
                                                      .spread = 150,
                                                      .drag = 5,
                                                      .size = {0.3f, 0.45f},
                                                      .endSize = 0.3f},
                                          order::kEffect);
  root.Add<Animator>()
      .AddClip("Aim", 0.75f)
      .Squash(cannon, {{0, {1, 1}}, {0.5f, {1.16f, 0.8f}}, {0.62f, {0.9f, 1.15f}}, {0.75f, {1, 1}}});
  root.Add<BallLauncher>(head, smoke);
}

const Template kLauncher{"Ball", BuildLauncher};

}  // namespace
}  // namespace velkaro
