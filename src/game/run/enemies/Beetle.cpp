/*
 * Builds the beetle from a shell, a head and three legs on a rig, and gives it its walking,
 * spawning, idle and dying clips; `AddEnemyBase` comes first, as the clips need its animator.
 */
#include "game/run/enemies/EnemyParts.h"
#include "game/run/enemies/ReflectEnemy.h"

namespace velkaro {
namespace {

constexpr float kStandY = 0.65f;

class Beetle final : public ReflectEnemy {
 public:
  Beetle() : ReflectEnemy(kStandY) {}
};

void BuildBeetle(Node& root) {
  auto& beetle = root.Add<Beetle>();
  Clip& move = AddEnemyBase(root, {ReflectEnemy::kWidth, 1.8f}).AddClip("Move", 0.6f).Loop();

  Node& rig = root.AddChild("Rig", FootOfRider(kStandY));
  for (int i = 0; i < 3; ++i) {
    Node& leg = AddPart(rig, "Run/Beetle_Leg", order::kEnemy, Px(-20 + 28.0f * i, 22));
    // The legs stand at -20, 8 and 36, and the middle one swings against the others. Ending where
    // it began, the loop has no jump.
    const float swing = i == 1 ? -28 : 28;
    move.Rotate(leg, {{0, swing}, {0.3f, -swing}, {0.6f, swing}});
  }
  Node& shell = AddPart(rig, "Run/Beetle_Shell", order::kEnemy, Px(0, 6));
  Node& head = AddPart(rig, "Run/Beetle_Head", order::kEnemy, Px(-44, 34));
  move.Rotate(shell, {{0, -3}, {0.3f, 3}, {0.6f, -3}});

  AddSpawnClip(beetle, rig);
  AddIdleClip(beetle, rig).Rotate(head, {{0, 0}, {0.5f, -10}, {1, 0}});
  AddDieClip(beetle, rig, Color::Hex(0x4c8dff)).Rotate(head, {{0, 0}, {0.3f, 50}});
}

const Template kBeetle{"Enemy_Beetle", BuildBeetle};

}  // namespace

}  // namespace velkaro
