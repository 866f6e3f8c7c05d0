/*
 * Builds an enemy that climbs in strokes: the "Attack" clip calls `ProcessAttack` at 0.4 seconds,
 * which starts a relative tween on the node, while the clip itself only deforms `Rig`. Each stroke
 * shortens the wait for the next one down to a floor, and disabling the object kills the stroke
 * under way.
 */
#include "game/model/tables/EnemyData.h"
#include "game/run/enemies/EnemyParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// Swims up through the ground towards the board, each stroke sooner than the last.
class JellyFish final : public Enemy {
 public:
  void ProcessAttack() override {
    stroke = tween::MoveY(node, 4, 0.75f).Relative().Eased(Ease::OutCubic);
    // The floor is half the delay in the data: from 3 seconds with a data delay of 3, the waits
    // become 2.5, 2 and 1.5, and then stay at 1.5.
    attackDelay = std::max(attackDelay - 0.5f, GetData().delay * 0.5f);
    if (PlayField(Camera::Main()).Contains(node.Position())) SoundManager::Instance().PlaySfx("sfx_whoosh", 0.6f);
  }

 private:
  void OnDisable() override { stroke.Kill(); }

  Tween stroke;
};

void BuildJellyFish(Node& root) {
  auto& jelly = root.Add<JellyFish>();
  AddEnemyBase(root, {2.6f, 1.9f});

  Node& rig = root.AddChild("Rig", {0, 0.4f});
  for (int i = 0; i < 4; ++i) {
    Node& tentacle = AddPart(rig, "Run/Jelly_Tentacle", order::kEnemy, Px(-42 + 28.0f * i, -14));
    // Neighbours sway in opposite directions, and each has its own period, from 1.1 to 1.49
    // seconds, so the tentacles drift out of step.
    const float sway = i % 2 == 0 ? 12 : -12;
    const float seconds = 1.1f + 0.13f * i;
    tentacle.SetScale({i < 2 ? 1.0f : -1.0f, i == 0 || i == 3 ? 0.8f : 1});
    AddLoop(tentacle, seconds).Rotate(tentacle, {{0, sway}, {seconds / 2, -sway}, {seconds, sway}});
  }
  const EnemyFace face(AddPart(rig, "Run/Jelly_Bell", order::kEnemy), Px(0, 26));

  AddIdleClip(jelly, rig).AsDefault().MoveY(rig, {{0, 0}, {0.5f, -0.15f}, {1, 0}});
  Clip& attack = AddAttackClip(jelly, 0.4f, 1.1f)
                     .Squash(rig, {{0, {1, 1}}, {0.4f, {1.3f, 0.65f}}, {0.52f, {0.75f, 1.3f}}, {1.1f, {1, 1}}})
                     .Flash(rig, {{0, 0}, {0.4f, 0.5f}, {0.55f, 0}});
  face.Roar(attack, 0.4f, 0.9f);
  face.KnockOut(AddDieClip(jelly, rig, Color::Hex(0xff8fe0)));
}

const Template kJellyFish{"Enemy_JellyFish", BuildJellyFish};

}  // namespace

}  // namespace velkaro
