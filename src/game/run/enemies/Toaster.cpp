/*
 * Builds a strolling rider that throws toast: the base class walks it and, because `canAttack` is
 * set, starts an attack after every third walk. The attack clip animates body and toast and calls
 * `ProcessAttack` at `kStrike`, which hurts the board only if it is near enough.
 */
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/enemies/EnemyParts.h"
#include "game/run/enemies/ReflectEnemy.h"

namespace velkaro {
namespace {

constexpr float kStandY = 0.55f;
constexpr float kReach = 6;

/// After every third stroll it heats up and pops a slice at the board.
class Toaster final : public ReflectEnemy {
 public:
  Toaster() : ReflectEnemy(kStandY) { canAttack = true; }

  void ProcessAttack() override {
    // The comparison is strict, so a board at exactly 6 is out of reach.
    if (DistanceToBoard() < kReach) GameManager::Instance().GetBoard().ApplyDmg(BigNumber(1));
  }
};

void BuildToaster(Node& root) {
  auto& toaster = root.Add<Toaster>();
  Clip& move = AddEnemyBase(root, {ReflectEnemy::kWidth, 2.1f}).AddClip("Move", 0.7f).Loop();

  // The warning hangs from `foot` rather than `rig`, so the rocking of the walk and the bursts of
  // the other clips do not carry it along.
  Node& foot = root.AddChild("Foot", FootOfRider(kStandY));
  Node& rig = foot.AddChild("Rig");
  for (const float side : {-1.0f, 1.0f}) {
    Node& leg = AddPart(rig, "Run/Beetle_Leg", order::kEnemy, Px(28 * side, 22));
    move.Rotate(leg, {{0, 30 * side}, {0.35f, -30 * side}, {0.7f, 30 * side}});
  }
  Node& toast = AddPart(rig, "Run/Toaster_Toast", order::kEnemy, Px(0, 84));
  Node& body = AddPart(rig, "Run/Toaster_Body", order::kEnemy, Px(0, 10));
  const EnemyFace face(body, Px(-8, 50), 0.8f);
  move.Rotate(rig, {{0, -4}, {0.35f, 4}, {0.7f, -4}});

  AddSpawnClip(toaster, rig);
  AddIdleClip(toaster, rig);
  face.KnockOut(AddDieClip(toaster, rig, Color::Hex(0xffd796)));

  constexpr float kPop = 1;
  constexpr float kStrike = 1.2f;
  // The base class waits 0.5 seconds after starting an attack and then at least 1.5 more, so this
  // length fits before the next "Move". Past 2 seconds, a walk could begin in the middle of an
  // attack.
  constexpr float kSeconds = 1.7f;
  Clip& attack =
      AddAttackClip(toaster, kStrike, kSeconds)
          .Tint(body, {{0, kWhite}, {kPop, Color::Hex(0xff8a70)}, {kSeconds, kWhite}})
          .Squash(body, {{0, {1, 1}}, {kPop, {1.15f, 0.82f}}, {kPop + 0.08f, {0.9f, 1.15f}}, {kSeconds, {1, 1}}})
          .MoveY(toast, {{0, 0}, {kPop, -0.8f}, {kStrike, 2.8f, Ease::OutQuad}, {kSeconds, 0, Ease::InQuad}})
          .Rotate(toast, {{kPop, 0}, {kSeconds, 360, Ease::OutQuad}});
  face.Roar(attack, kPop, 1.4f);
  AddTelegraph(attack, foot, kPop, kReach + Board::kDeckBottom);
}

const Template kToaster{"Enemy_Toaster", BuildToaster};

}  // namespace

}  // namespace velkaro
