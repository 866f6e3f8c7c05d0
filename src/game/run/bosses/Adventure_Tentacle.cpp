/*
 * Builds two templates from the kraken's arm picture: a lash that can hurt the board, and a pair
 * of gripping arms that are only shown. The lash is run by its one clip, whose keys give the arm's
 * reach as a share of the play width. At the strike time the clip calls `Attack`, and at its end
 * `AnimDone`, which switches the node off.
 */
#include "game/run/bosses/Adventure_Tentacle.h"

#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/BossRig.h"

namespace velkaro {
namespace {

void BuildTentacle(Node& root) {
  auto& tentacle = root.Add<Adventure_Tentacle>();
  Node& arm = AddPart(root, "Boss_Kraken/Lash", order::kBoss);
  Node& spray = BossRig::Emitter(arm, {60, 0},
                                 {.sprites = {Art("Boss_Kraken/Bubble")},
                                  .rate = 50,
                                  .life = {0.3f, 0.6f},
                                  .area = {120, 110},
                                  .speed = {40, 160},
                                  .size = {0.4f, 1.1f}});
  spray.Get<ParticleEmitter>().order = order::kBoss;

  // The arm peeps out to 0.24 of the width, draws back to 0.15 at 0.46 s and is at 0.97 when the
  // blow lands at 0.6 s. Keys and events are written relative to `kStrike` so that picture, sound
  // and damage stay together; `kStrike - 0.14f` has to stay above 0.25 to keep the keys in order.
  constexpr float kStrike = 0.6f;
  constexpr float kEnd = 1.35f;
  root.Add<Animator>()
      .AddClip("Strike", kEnd)
      .AsDefault()
      .Value({{0, 0},
              {0.25f, 0.24f, Ease::OutBack},
              {kStrike - 0.14f, 0.15f},
              {kStrike, 0.97f, Ease::InQuad},
              {kStrike + 0.35f, 0.9f},
              {kEnd, 0, Ease::InCubic}},
             [&arm](float share) { arm.SetLocalX(-share * PlayWidth()); })
      .Squash(arm, {{kStrike - 0.1f, {1, 1}}, {kStrike, {1, 1.5f}}, {kStrike + 0.12f, {1, 0.9f}}, {kEnd, {1, 1.2f}}})
      .Event(kStrike - 0.15f, Sound("sfx_boss_lash", 0.7f))
      .Event(kStrike, tentacle, &Adventure_Tentacle::Attack)
      .Event(kStrike, [] { ShakeCamera(kStopShake); })
      .AtEnd(tentacle, &Adventure_Tentacle::AnimDone);
}

void BuildGrip(Node& root) {
  root.Add<Adventure_Tentacle_Skill>();
  Clip& seize = root.Add<Animator>().AddClip("Seize", 0.35f).AsDefault();
  for (const float side : {-1.0f, 1.0f}) {
    Node& hold = root.AddChild("Hold", {side * PlayWidth() * 0.3f, -0.15f});
    // The negative x scale of the left side mirrors everything below `hold`, so one offset and one
    // angle serve both arms.
    hold.SetScale(Vec2{side, 1} * 1.3f);
    Node& arm = AddPart(hold, "Boss_Kraken/Lash", order::kGear, Px(20, -10));
    arm.SetScale(0.5f);
    arm.SetLocalRotation(-35);
    Node& coil = AddPart(hold, "Boss_Kraken/Coil", order::kWorker + 1);
    AddLoop(coil, 0.5f).Squash(coil, {{0, {1, 1}}, {0.25f, {1.08f, 0.9f}}, {0.5f, {1, 1}}});
    seize.Move(hold, {{0, {6 * side, -4}}, {0.35f, {}, Ease::OutBack}});
  }
}

const Template kTentacle{"Adventure_Tentacle", BuildTentacle};
const Template kGrip{"Adventure_Tentacle_Skill", BuildGrip};

}  // namespace

void Adventure_Tentacle::Attack() {
  Board& board = GameManager::Instance().GetBoard();
  // Only height counts, since the lash spans nearly the whole width: a board 2.5 above or below is
  // still hit, one 2.6 away is not.
  if (std::abs(board.node.Y() - node.Y()) <= kReach) board.ApplyDmg(BigNumber(1));
}

}  // namespace velkaro
