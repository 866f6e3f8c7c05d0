/*
 * Builds the red crab and the clip that times its attack. The clip calls BeforeAttack at once,
 * ProcessAttack at 1.1 seconds and AfterAttack at its end; ProcessAttack hands the four spawn
 * points made here to BlowBubbles, which carries on by itself while the clip plays out.
 */
#include "game/run/bosses/Boss_Crab.h"

namespace velkaro {
namespace {

/// Froths at the mouth and blows a fan of bubbles, twice as many once it is badly hurt.
class Boss_Crab_Red final : public Boss_Crab {
 public:
  // Below 35% of its health it blows 8 bubbles, two from each point; at exactly 35% it still blows
  // 4. The task is not awaited, so the event returns at the first pause.
  void ProcessAttack() override { BlowBubbles(GetHpRatio() < 0.35f ? 8 : 4, bubbleSpawnPoints); }

  std::vector<Ref<Node>> bubbleSpawnPoints;
};

void BuildRedCrab(Node& root) {
  auto& crab = root.Add<Boss_Crab_Red>();
  const BossRig rig(crab, {.art = "Boss_Crab/Red_",
                           .collider = {.size = {8, 3.6f}, .offset = {0, 1.8f}},
                           .color = Color::Hex(0xff5a4d),
                           .center = {0, 120},
                           .scale = 0.88f});
  AddCrabLegs(
      rig, {{.at = {118, 58}, .angle = 6, .sway = 2}, {.at = {88, 62}, .angle = -6}, {.at = {52, 64}, .angle = -16}});
  rig.Part(rig.body, "Vent", {.at = {0, 186}, .scale = 1.15f, .pulse = 0.07f, .period = 0.9f});
  rig.Pair(rig.body, "Vent", {.at = {92, 164}, .angle = -24, .scale = 0.85f, .pulse = -0.07f, .period = 0.9f});
  const std::array claws{&AddCrabClaw(rig, {.at = {128, 100}, .sway = 5}, {42, 96}),
                         &AddCrabClaw(rig, {.at = {-128, 100}, .mirrored = true, .sway = -5}, {42, 96})};
  Node& shell = rig.Part(rig.body, "Body", {.at = {0, 108}, .bob = 3, .period = 1.8f});
  Node& mouth = rig.Part(shell, "Mouth", {.at = {0, -24}, .pulse = 0.04f, .period = 0.9f});
  rig.Pair(shell, "Stalk", {.at = {44, 26}});
  rig.Eyes(shell, {.at = {50, 70}, .reach = 6});

  // Low down and leaning outwards, so that there is time and room to tap each bubble.
  for (const float x : {-0.9f, 0.9f, -2.7f, 2.7f}) {
    Node& point = root.AddChild("BubbleSpawnPoint", {x, 1.4f});
    // The lean grows with the distance from the middle: 0.9 gives -18 degrees and 2.7 gives -54,
    // with the opposite sign on the left. BlowBubbles follows the order of this list, so the inner
    // points come first.
    point.SetLocalRotation(-20 * x);
    crab.bubbleSpawnPoints.emplace_back(point);
  }

  constexpr float kBlow = 1.1f;
  // The mouth is at its smallest at kBlow, when the bubbles start, and bursts open within the next
  // 0.1 seconds.
  Clip& attack =
      rig.AddAttack(2)
          .Event(0, crab, &Boss::BeforeAttack)
          .Event(kBlow, crab, &Boss::ProcessAttack)
          .AtEnd(crab, &Boss::AfterAttack)
          .Squash(rig.body,
                  {{0, {1, 1}}, {kBlow, {1.12f, 0.84f}}, {kBlow + 0.1f, {0.94f, 1.1f}}, {2, {1, 1}, Ease::OutElastic}})
          .Squash(
              mouth,
              {{0, {1, 1}}, {0.3f, {0.5f, 0.5f}}, {kBlow, {0.45f, 0.4f}}, {kBlow + 0.1f, {1.1f, 1.5f}}, {2, {1, 1}}});
  for (Node* claw : claws) {
    attack.Rotate(*claw, {{0, 0}, {kBlow, 24}, {kBlow + 0.15f, -32, Ease::OutBack}, {1.6f, -28}, {2, 0}});
  }
  rig.Tremble(attack, 0.3f, kBlow);
  // The froth runs from 0.15 to 1.3 seconds and so overlaps the first real bubbles. It hangs on
  // the shell because the clip squashes the mouth to less than half its size.
  AddCrabFoam(attack, shell, 0.15f, kBlow + 0.2f);
}

const Template kRedCrab{"Boss_CrabRed", BuildRedCrab};

}  // namespace
}  // namespace velkaro
