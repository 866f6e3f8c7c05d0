/*
 * Builds a rider that attacks by stretching: `ProcessAttack` scales the whole node up towards the
 * board and back down again. Segments, head and mound hang from joints whose scale `LateUpdate`
 * sets to the inverse of the node's, so they spread apart without being distorted.
 */
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/enemies/EnemyParts.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

/// Of the collider, at a scale of 1.
constexpr float kHeight = 3.4f;
constexpr float kLungeScale = 2 / 1.5f;

/// Lunges upwards by scaling its whole node, collider included: it hurts by touch.
class Worm final : public EnemyOnGround {
 public:
  void ProcessAttack() override {
    const float distance = DistanceToBoard();
    // A distance of 1.2 gives a scale of 0.8, and anything from 2 upwards gives the full 1.33. The
    // lower bound of 0.1 keeps the scale above zero, since `LateUpdate` divides by it. After the
    // lunge the worm rests at half its height.
    tween::Sequence(*this)
        .Then(tween::ScaleY(node, std::clamp(distance / 1.5f, 0.1f, kLungeScale), 0.125f))
        .Wait(0.25f)
        .Then(tween::ScaleY(node, 0.5f, 0.15f));
    // The flag is spent by the first attack in any game. In a first game that attack prompts the
    // tutorial check at any distance, later ones only within 4.
    const bool isFirst = std::exchange(isFirstAttack, false);
    if (GameManager::Instance().IsFirstGame() && (distance <= 4 || isFirst)) GameUI().CheckStopButtonTutorial(true);
  }

  /// A point on the worm whose children move with the lunge but keep their shape.
  Node& AddJoint(Node& parent, float height) { return *joints.emplace_back(parent.AddChild("Joint", {0, height})); }

 private:
  void LateUpdate() override {
    // At a node scale of 0.5 the joint gets 2, and the product is 1. Only the node's scale is
    // undone, so squashes of `rig` still show.
    for (const Ref<Node>& joint : joints) joint->SetScale({1, 1 / node.Scale().y});
  }

  std::vector<Ref<Node>> joints;
  bool isFirstAttack = true;
};

void Sway(Node& part, float amount) { AddLoop(part, 1.2f).MoveX(part, {{0, amount}, {0.6f, -amount}, {1.2f, amount}}); }

void BuildWorm(Node& root) {
  auto& worm = root.Add<Worm>();
  AddEnemyBase(root, {1.5f, kHeight});
  Node& rig = root.AddChild("Rig");

  constexpr int kSegments = 4;
  constexpr float kNeck = kHeight - 0.55f;
  for (int i = 0; i < kSegments; ++i) {
    // The segments stand at 0.75, 1.275, 1.8 and 2.325, and the head at 2.85 continues the same
    // spacing.
    Node& joint = worm.AddJoint(rig, 0.75f + (kNeck - 0.75f) * i / kSegments);
    Sway(AddPart(joint, "Run/Worm_Segment", order::kEnemy, Px(0, 6)), 0.1f * std::cos(1.5f * i));
  }
  Node& head = AddPart(worm.AddJoint(rig, kNeck), "Run/Worm_Head", order::kEnemy, Px(0, 8));
  Sway(head, 0.12f);
  const EnemyFace face(head, Px(0, 8), 0.85f);
  // The mound hangs from the root at height 0, outside `rig`, so it stays on the ground while the
  // worm stretches and squashes.
  Node& foot = worm.AddJoint(root, 0).AddChild("Foot", FootOfRider());
  AddPart(foot, "Run/Worm_Mound", order::kEnemy);

  AddSpawnClip(worm, rig);
  AddIdleClip(worm, rig);
  face.KnockOut(AddDieClip(worm, rig, Color::Hex(0xff7f9c)));

  constexpr float kStrike = 0.7f;
  Clip& attack =
      AddAttackClip(worm, kStrike, 1.3f).Squash(rig, {{0, {1, 1}}, {kStrike, {1.15f, 0.8f}}, {kStrike + 0.1f, {1, 1}}});
  face.Roar(attack, kStrike, 1.15f);
  AddTelegraph(attack, foot, kStrike, kHeight * kLungeScale);
}

const Template kWorm{"Enemy_Worm", BuildWorm};

}  // namespace

}  // namespace velkaro
