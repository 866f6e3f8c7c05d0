/*
 * Supplies the face, the collider and the standard clips that enemies share, with the effects for
 * spawning and dying. `AddEnemyBase` must run before the clip helpers, which fetch the animator it
 * adds. A rider goes from Spawn to Idle and an attack returns to Idle, while Die leads on to no
 * other clip. The helpers for idle, attack and death return the clip, so that callers can add
 * tracks of their own.
 */
#include "game/run/enemies/EnemyParts.h"

#include "game/run/PoolManager.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

void BuildSplash(Node& root) {
  Effect(root, 0.7f)
      .Flare({.size = 6, .seconds = 0.3f})
      .Flare({.art = "Fx/Ring", .size = 6, .seconds = 0.35f})
      .Smoke(6, 1.6f)
      .Particles({.sprites = {Art("Fx/Dot"), Art("Fx/Star")},
                  .burst = 16,
                  .life = {0.45f, 0.7f},
                  .speed = {250, 620},
                  .spread = 200,
                  .gravity = 1200,
                  .size = {0.4f, 0.9f},
                  .endSize = 0.4f});
}

void BuildEmergence(Node& root) { Effect(root, 0.6f).Smoke(7, 1.5f, Color::Hex(0xb98cf0)).Debris(10); }

const Template kSplash{"FX_Enemy_Die", BuildSplash};
const Template kEmergence{"FX_Enemy_Spawn", BuildEmergence};

}  // namespace

EnemyFace::EnemyFace(Node& head, Vec2 position, float scale)
    : root(head.AddChild("Face", position)),
      eyes(AddPart(root, "Run/Enemy_Eyes", order::kEnemy)),
      eyesOut(AddHiddenPart(root, "Run/Enemy_Eyes_Out", order::kEnemy)),
      mouth(AddPart(root, "Run/Enemy_Mouth", order::kEnemy, Px(0, -24))),
      mouthOpen(AddHiddenPart(root, "Run/Enemy_Mouth_Open", order::kEnemy, Px(0, -27))) {
  root.SetScale(scale);
}

// The two mouths swap at the same keys, so one is shown at a time; `from` must lie above 0 and
// before `until`.
void EnemyFace::Roar(Clip& clip, float from, float until) const {
  clip.Active(mouth, {{0, true}, {from, false}, {until, true}})
      .Active(mouthOpen, {{0, false}, {from, true}, {until, false}});
}

// No later key undoes these, so the face stays knocked out for the rest of the clip.
void EnemyFace::KnockOut(Clip& clip) const {
  clip.Active(eyes, {{0, false}})
      .Active(eyesOut, {{0, true}})
      .Active(mouth, {{0, false}})
      .Active(mouthOpen, {{0, true}});
}

Animator& AddEnemyBase(Node& root, Vec2 size) {
  // Raised by half its height, the box stands on the node's origin: 1.8 high, it spans 0 to 1.8.
  root.Add<Collider>(ColliderDef{.size = size, .offset = {0, size.y / 2}});
  return root.Add<Animator>();
}

void AddSpawnClip(EnemyOnGround& rider, Node& rig) {
  rider.node.Get<Animator>()
      .AddClip("Spawn", 0.45f)
      .AsDefault()
      .Squash(rig,
              {{0, {0.6f, 0.05f}}, {0.18f, {0.8f, 1.35f}, Ease::OutQuad}, {0.32f, {1.15f, 0.85f}}, {0.45f, {1, 1}}})
      .Event(0,
             [&rig] {
               PlayEffect("FX_Enemy_Spawn", rig.Position());
               SoundManager::Instance().PlaySfx("sfx_splash", 0.7f);
             })
      .AtEnd(rider, &EnemyOnGround::OnSpawn)
      .Then("Idle");
}

Clip& AddIdleClip(Enemy& enemy, Node& rig) {
  return enemy.node.Get<Animator>().AddClip("Idle", 1).Loop().Squash(
      rig, {{0, {1, 1}}, {0.5f, {1.05f, 0.93f}}, {1, {1, 1}}});
}

// Pass the same `strike` to `AddTelegraph`, so that the warning goes out as `ProcessAttack` runs.
Clip& AddAttackClip(Enemy& enemy, float strike, float seconds) {
  return enemy.node.Get<Animator>()
      .AddClip("Attack", seconds)
      .Event(strike, enemy, &Enemy::ProcessAttack)
      .AtEnd(enemy, &Enemy::AfterAttack)
      .Then("Idle");
}

Clip& AddDieClip(Enemy& enemy, Node& rig, Color color) {
  // The fade starts at 0.2 s and lasts 1 s, so the enemy hides at 1.2 s, well after the clip's own
  // 0.4 s.
  return enemy.node.Get<Animator>()
      .AddClip("Die", 0.4f)
      .Squash(rig, {{0, {1, 1}}, {0.1f, {0.85f, 1.25f}, Ease::OutQuad}, {0.4f, {1.3f, 0.5f}, Ease::OutBounce}})
      .Event(0,
             [&rig, color] {
               PlayEffect("FX_Enemy_Die", rig.Position() + kUp).tint = color;
               SoundManager::Instance().PlaySfx("sfx_enemy_die");
             })
      .Event(0.2f, enemy, &Enemy::HideAfterDie);
}

void AddTelegraph(Clip& attack, Node& parent, float strike, float reach) {
  constexpr float kLaneScale = 1.6f;
  Node& warning = parent.AddChild("Telegraph");
  warning.SetActive(false);

  SpriteRenderer& lane = AddSprite(warning, "Run/Warning_Lane", order::kWarning);
  lane.style.mode = DrawMode::Tiled;
  lane.style.detailScale = kLaneScale;
  // Beside the lane, where the guns and their numbers do not cover them.
  for (const float side : {-1.0f, 1.0f}) {
    Node& sign = AddPart(warning, "Run/Warning", order::kEnemy, {2.5f * side, 1.9f});
    AddLoop(sign, 0.24f).Scale(sign, {{0, 1.1f}, {0.12f, 1.45f}, {0.24f, 1.1f}});
  }

  // The scroll covers `3 * strike` tiles in `strike` seconds, a steady 3 per second: a strike at
  // 0.8 gives 2.4. The lane needs 0.25 s to reach its full length, so an earlier strike would cut
  // it short.
  attack.Active(warning, {{0, true}, {strike, false}})
      .Value({{0, 0.1f}, {0.25f, reach, Ease::OutCubic}},
             [&lane](float height) { lane.SetSize({Px(80) * kLaneScale, height}); })
      .Value({{0, 0}, {strike, 3 * strike, Ease::Linear}}, [&lane](float tiles) { lane.style.scroll.y = tiles; })
      .Event(0, [] { SoundManager::Instance().PlaySfx("sfx_warning", 0.5f); })
      .Event(strike, [] { SoundManager::Instance().PlaySfx("sfx_enemy_attack"); });
}

}  // namespace velkaro
