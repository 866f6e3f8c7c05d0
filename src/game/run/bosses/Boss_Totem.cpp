/*
 * Holds what the totem bosses share: aiming, leaping, and the clip tracks for flame and crouch.
 * `Aim` stores the board's height in `boardY` and `Leap` strikes at that stored height, so `Aim`
 * must come first, and a board that moves in between is not followed.
 */
#include "game/run/bosses/Boss_Totem.h"

namespace velkaro {

void Boss_Totem::Awake() {
  Boss::Awake();
  LoadAttackRange();
}

Tween Boss_Totem::Aim(float seconds, float shortBy) {
  boardY = GetBoardY();
  return GrowAttackRange(node.Position(), kLaneWidth, boardY - node.Y() - shortBy, seconds);
}

Task<> Boss_Totem::Leap(float clearance, float seconds, Ease ease) {
  const float originY = node.Y();
  // With the board at 100, a collider 6 high and a clearance of 2.25, the node stops at 91.75.
  const float targetY = boardY - boxCollider2D->size.y - clearance;
  co_await tween::MoveY(node, targetY, seconds).Eased(ease);
  HideAttackRange();
  // Relative, so it sinks by as much as it rose.
  co_await tween::MoveY(node, originY - targetY, 1).Relative();
}

void AddTotemJet(const BossRig& rig, Clip& attack, float leap, Color sparks) {
  Node& flame = rig.Part(rig.body, "Boss/Flame", {.at = {0, 26}, .sway = 2, .pulse = 0.1f, .period = 0.16f});
  BossRig::Emitter(flame, {0, -30},
                   {.sprites = {Art("Fx/Spark")},
                    .colors = {sparks, kWhite},
                    .rate = 16,
                    .area = {50, 20},
                    .speed = {160, 320},
                    .direction = -90,
                    .spread = 60,
                    .size = {0.3f, 0.6f},
                    .endSize = 0.2f});
  attack.Scale(flame, {{0, 1}, {leap, 0.5f}, {leap + 0.1f, 2.2f}, {leap + 0.6f, 1.8f}, {attack.Length(), 1}})
      .Event(leap, Sound("sfx_flame"));
}

void AddTotemLeap(const BossRig& rig, Clip& attack, float leap) {
  attack.Squash(rig.body, {{0, {1, 1}}, {leap, {1.1f, 0.85f}}, {leap + 0.12f, {0.9f, 1.1f}}, {leap + 0.6f, {1, 1}}})
      .Event(leap, Sound("sfx_whoosh"))
      .Event(leap + 0.3f, [] { ShakeCamera(kStopShake); });
  // Trembles for up to 1.5 seconds before the leap, but not before 0.2: a leap at 1.5 trembles
  // from 0.2, one at 1.95 from 0.45.
  rig.Tremble(attack, std::max(leap - 1.5f, 0.2f), leap);
}

}  // namespace velkaro
