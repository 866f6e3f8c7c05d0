/*
 * Runs a rider that answers direct hits with a shield while a coroutine walks it to random points
 * and pauses in between. `Move` waits for the spawn to finish and then loops until death, so `Die`
 * has to stop both the coroutine and the tween that it awaits before the base class takes over.
 */
#include "game/run/enemies/ReflectEnemy.h"

#include "base/Random.h"
#include "engine/task/Wait.h"
#include "game/run/RunParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

Node& AddShield(Node& enemy, Vec2 position) {
  Node& shield = enemy.AddChild("Reflect", position);
  Node& dome = AddPart(shield, "Run/Shield", order::kEnemy);
  dome.SetScale({1.1f, 1.55f});
  Effect(shield, 0.22f)
      .clip.Scale(dome, {{0, 0.9f}, {0.22f, 1.08f, Ease::OutQuad}})
      .Fade(dome, {{0.08f, 1}, {0.22f, 0}});
  shield.SetActive(false);
  return shield;
}

}  // namespace

ReflectEnemy::ReflectEnemy(float rideHeight) : rideHeight(rideHeight) {}

void ReflectEnemy::AfterInit() {
  node.SetLocalY(rideHeight);
  // The check keeps a repeated init from adding a second shield.
  if (!reflectEffect) reflectEffect = AddShield(node, FootOfRider(rideHeight));
}

void ReflectEnemy::ApplyDmg(BigNumber) {
  reflectEffect->SetActive(true);
  SoundManager::Instance().PlaySfxOneTime("sfx_beetle_hit");
}

void ReflectEnemy::Die() {
  walk.Cancel();
  currentTween.Kill();
  // A walk cut short leaves the speed at 2, which would rush the death clip.
  animator->speed = 1;
  EnemyOnGround::Die();
}

Task<> ReflectEnemy::Move() {
  co_await Until([this] { return IsSpawnFinish(); });
  for (int moveCount = 1; !IsDie(); ++moveCount) {
    const float reach = PlayWidth() / 8;
    const float target = Random::Range(-reach, reach);
    // A target equal to the present x leaves the facing alone; otherwise it turns only when the
    // direction changes.
    if (target != node.X() && (target > node.X()) != isMovingRight) Flip();

    animator->speed = 2;
    PlayAnimSafe("Move");
    currentTween = tween::LocalMoveX(node, target, Random::Range(1.5f, 2.5f)).SpeedBased().Eased(Ease::Linear);
    co_await currentTween;
    animator->speed = 1;
    PlayAnimSafe("Idle");

    if (canAttack && moveCount % 3 == 0) {
      // The qualified call gets past this class's own empty `Attack`. Counting starts at 1, so the
      // first attack follows the third walk.
      Enemy::Attack();
      co_await Delay(0.5f);
    }
    co_await Delay(Random::Range(1500, 3000) / 1000.0f);
  }
}

void ReflectEnemy::Flip() {
  isMovingRight = !isMovingRight;
  node.SetScale(node.Scale() * Vec2{-1, 1});
}

}  // namespace velkaro
