/*
 * Builds a rider whose attack clip drives the whole assault: it swells the body, shows the spit,
 * and calls `ProcessAttack` at `kStrike`, where the distance to the board decides whether one
 * point of damage lands. The spit leaves 0.2 seconds earlier, at `kSpit`, so that its arrival and
 * the damage coincide.
 */
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/enemies/EnemyParts.h"

namespace velkaro {
namespace {

constexpr float kReach = 9.5f;

/// Swells up and spits at a board that has not jumped out of reach.
class Slime final : public EnemyOnGround {
 public:
  void ProcessAttack() override {
    // The distance is read at the strike, so a jump made during the warning still counts. At
    // exactly 9.5 it hits.
    if (DistanceToBoard() <= kReach) GameManager::Instance().GetBoard().ApplyDmg(BigNumber(1));
  }

  /// The spit stops at the deck.
  float SpitHeight() const { return std::clamp(DistanceToBoard(), 2.0f, kReach) - 1.2f; }
};

void BuildSlime(Node& root) {
  auto& slime = root.Add<Slime>();
  AddEnemyBase(root, {2.5f, 2.1f});
  Node& foot = root.AddChild("Foot", FootOfRider());
  Node& spit = AddHiddenPart(foot, "Run/Slime_Spit", order::kEnemy);
  Node& rig = AddPart(foot, "Run/Slime_Body", order::kEnemy);
  const EnemyFace face(rig, Px(0, 50));

  AddSpawnClip(slime, rig);
  AddIdleClip(slime, rig);
  face.KnockOut(AddDieClip(slime, rig, Color::Hex(0xb6e84a)));

  // The warning is long enough to see it and jump.
  constexpr float kSpit = 1.25f;
  constexpr float kStrike = 1.45f;
  // The callback asks for `SpitHeight` anew as it runs, so the spit follows a board that moves in
  // flight. A distance of 20 is clamped to 9.5 and gives 8.3; a distance of 1 counts as 2 and
  // gives 0.8.
  Clip& attack =
      AddAttackClip(slime, kStrike, 1.9f)
          .Squash(
              rig,
              {{0, {1, 1}}, {kSpit, {1.35f, 0.65f}}, {kSpit + 0.1f, {0.75f, 1.45f}}, {1.9f, {1, 1}, Ease::OutElastic}})
          .Flash(rig, {{0, 0}, {kSpit, 0.45f, Ease::InQuad}, {kStrike, 0}})
          .Active(spit, {{0, false}, {kSpit, true}, {kStrike + 0.15f, false}})
          .Squash(spit, {{kStrike, {1, 1}}, {kStrike + 0.15f, {2.6f, 0.3f}, Ease::OutQuad}})
          .Value({{kSpit, 0.2f}, {kStrike, 1, Ease::OutQuad}},
                 [&slime, &spit](float progress) { spit.SetLocalY(progress * slime.SpitHeight()); });
  face.Roar(attack, kSpit, 1.7f);
  AddTelegraph(attack, foot, kSpit, kReach + Board::kDeckBottom - FootOfRider().y);
}

const Template kSlime{"Enemy_Slime", BuildSlime};

}  // namespace

}  // namespace velkaro
