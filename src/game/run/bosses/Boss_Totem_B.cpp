/*
 * Runs a totem that drops first and aims from down there, so its lane is longer than one shown
 * from its resting place. `Strike` does the whole attack from a single clip event: dive, aim,
 * wait, rise, sink back and `AfterAttack`. It moves by its own tweens, because `Leap` would sink
 * back to the low point where it began.
 */
#include "game/run/bosses/Boss_Totem.h"

namespace velkaro {
namespace {

/// An owl of layer cake that dives out of sight and comes back up at full tilt.
class Boss_Totem_B final : public Boss_Totem {
 public:
  void ProcessAttack() override { Strike(); }

 private:
  Task<> Strike() {
    co_await tween::MoveY(node, -10, 0.25f).Relative().Eased(Ease::OutCubic);
    // Called after the dive, since the lane starts at the node's present position. It is full
    // after half of the wait that follows.
    Aim(0.5f, 1.25f);
    co_await Delay(1);
    // The collider reaches 3.6 + 2.9 = 6.5 above the node, so its top settles 1 under the aimed
    // height, after `OutBack` has carried it past that.
    co_await tween::MoveY(node, boardY - 7.5f, 1).Eased(Ease::OutBack);
    HideAttackRange();
    co_await tween::MoveY(node, boardY - 12, 1);
    AfterAttack();
  }
};

void BuildCakeTotem(Node& root) {
  auto& totem = root.Add<Boss_Totem_B>();
  constexpr Color kIcing = Color::Hex(0xff9ecb);
  const BossRig rig(totem, {.art = "Boss_Totem/Cake_",
                            .collider = {.size = {7, 5.8f}, .offset = {0, 3.6f}},
                            .color = kIcing,
                            .center = {0, 160}});
  constexpr float kDive = 0.6f;
  // The dive takes 0.25 seconds and the wait 1, so the flame and the stretch start as `Strike`
  // begins to rise.
  constexpr float kLeap = kDive + 1.25f;
  constexpr float kEnd = 3.7f;
  Clip& attack = rig.AddAttack(kEnd).Event(0, Sound("sfx_enemy_attack")).Event(kDive, totem, &Boss::ProcessAttack);
  AddTotemLeap(rig, attack, kLeap);
  AddTotemJet(rig, attack, kLeap, kIcing);

  const auto wings = rig.Pair(rig.body, "Wing", {.at = {90, 130}, .sway = 13, .period = 0.9f});
  Node& base = rig.Part(rig.body, "Base", {.at = {0, 56}, .sway = 2, .period = 1.8f});
  Node& middle = rig.Part(rig.body, "Middle", {.at = {0, 126}, .sway = -4, .bob = 2, .period = 1.8f});
  Node& head = rig.Part(rig.body, "Head", {.at = {0, 210}, .sway = 4, .bob = 4, .period = 1.8f, .phase = 0.15f});
  rig.Part(head, "Cone", {.at = {0, 60}, .scale = 0.85f, .sway = 5, .period = 0.9f});
  rig.Eyes(head, {.at = {48, -6}, .reach = 6, .brow = 12});
  Node& chin = rig.Part(head, "Chin", {.at = {0, -36}});
  rig.Part(head, "Beak", {.at = {0, -24}});

  // The tiers trail behind the head, and catch up with a bounce.
  for (const auto& [tier, lag] : {std::pair{&middle, 26.0f}, {&base, 60.0f}}) {
    attack.MoveY(*tier, {{kLeap, 0}, {kLeap + 0.3f, Px(-lag)}, {kLeap + 1.1f, 0, Ease::OutBounce}});
  }
  attack.MoveY(chin, {{0, 0}, {0.2f, Px(-24)}, {3, Px(-24)}, {kEnd, 0}});
  for (Node* wing : wings) {
    attack.Rotate(
        *wing, {{0, 0}, {kDive, 48}, {kLeap, 55}, {kLeap + 0.2f, -55}, {kLeap + 0.55f, 30, Ease::OutBack}, {kEnd, 0}});
  }
}

const Template kCakeTotem{"Boss_TotemB", BuildCakeTotem};

}  // namespace
}  // namespace velkaro
