/*
 * Builds a rider whose behaviour comes from `ReflectEnemy`; only its height, pictures and clips
 * are set here. `canAttack` stays false, so the walking loop does not ask for an attack.
 */
#include "game/run/enemies/EnemyParts.h"
#include "game/run/enemies/ReflectEnemy.h"

namespace velkaro {
namespace {

constexpr float kStandY = 0.25f;

class PixelGhost final : public ReflectEnemy {
 public:
  PixelGhost() : ReflectEnemy(kStandY) {}
};

void BuildPixelGhost(Node& root) {
  auto& ghost = root.Add<PixelGhost>();
  Animator& animator = AddEnemyBase(root, {ReflectEnemy::kWidth, 2.8f});

  Node& rig = root.AddChild("Rig", FootOfRider(kStandY));
  SpriteRenderer& body = AddSprite(rig, "Run/Ghost_Body_1", order::kEnemy, Px(0, 4));
  AddFlipbook(body, "Run/Ghost_Body_", 2, 0.25f);

  // It moves in whole pixels, as it was taught.
  const Keys<float> hover{{0, 0}, {0.25f, Px(6), Ease::Step}, {0.5f, Px(12), Ease::Step}, {0.75f, Px(6), Ease::Step}};
  // Both clips can share these keys because the walk itself is a tween on the node, and the clips
  // move only `rig`.
  animator.AddClip("Idle", 1).Loop().MoveY(rig, hover);
  animator.AddClip("Move", 1).Loop().MoveY(rig, hover);
  AddSpawnClip(ghost, rig);
  AddDieClip(ghost, rig, Color::Hex(0xa9c0f5));
}

const Template kPixelGhost{"Enemy_PixelGhost", BuildPixelGhost};

}  // namespace

}  // namespace velkaro
