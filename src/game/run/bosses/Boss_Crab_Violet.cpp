/*
 * Builds the violet crab, whose attack joins bubbles with a geyser. The clip shows the range at
 * 0.1 seconds and calls ProcessAttack at 1.9, just as the geyser appears; Strike then blows its
 * bubbles and only afterwards calls StrikeWithin. The range is loaded once in Awake and hangs on
 * the crab from then on.
 */
#include "game/run/bosses/Boss_Crab.h"

namespace velkaro {
namespace {

// This is what Strike passes to StrikeWithin.
constexpr float kReach = 12;

/// A hermit that blows three bubbles and fires a geyser from its shell at a board that has not jumped out of reach.
class Boss_Crab_Violet final : public Boss_Crab {
 public:
  void ShowAttackRange() override {
    // An attack clip that plays before the boss is ready gives no warning.
    if (IsBossReady()) GrowAttackRange(node.Position(), 6, 10, 0.25f);
  }
  void ProcessAttack() override { Strike(); }

  Ref<Node> bubbleSpawnPoint;

 private:
  void Awake() override {
    Boss_Crab::Awake();
    LoadAttackRange();
    // As a child of the crab, the range goes along when the crab falls while it is showing.
    // LoadAttackRange has to come first, since it provides attackRange.
    attackRange->node.SetParent(node);
    // It now sorts among the crab's own pictures.
    attackRange->lane->order = -2;
  }

  Task<> Strike() {
    // The single point serves all three bubbles, as any index modulo 1 is 0. Three pauses of 25 to
    // 50 milliseconds put the strike roughly 0.1 seconds after the geyser bursts out.
    co_await BlowBubbles(3, {bubbleSpawnPoint});
    StrikeWithin(kReach);
  }
};

void BuildVioletCrab(Node& root) {
  auto& crab = root.Add<Boss_Crab_Violet>();
  const BossRig rig(crab, {.art = "Boss_Crab/Violet_",
                           .collider = {.size = {6.4f, 4.2f}, .offset = {0, 2.1f}},
                           .color = Color::Hex(0xa56bff),
                           .center = {0, 130},
                           .scale = 0.9f});
  crab.bubbleSpawnPoint = root.AddChild("BubbleSpawnPoint", {0, 1.5f});

  Node& geyser =
      rig.Part(rig.body, "Boss_Crab/Geyser", {.at = {0, 280}, .scale = 0.9f, .pulse = 0.03f, .period = 0.1f});
  // Only the attack's clip shows the geyser, from 1.9 to 2.6 seconds.
  geyser.SetActive(false);
  BossRig::Emitter(geyser, {0, 290},
                   {.sprites = {Art("Fx/Dot")},
                    .colors = {kWhite, Color::Hex(0x6fd8ff)},
                    .rate = 90,
                    .speed = {250, 520},
                    .spread = 200,
                    .gravity = 1500,
                    .size = {0.35f, 0.8f}});
  AddCrabLegs(rig, {{.at = {96, 48}, .angle = 4, .sway = 2}, {.at = {58, 50}, .angle = -8}});
  Node& shell = rig.Part(rig.body, "Shell", {.at = {0, 84}, .sway = 2, .period = 3.6f});
  // The small claw is the mirrored one, so AddCrabClaw also gives it the later snap.
  const std::array claws{
      &AddCrabClaw(rig, {.at = {76, 66}, .sway = 4}, {66, 52}),
      &AddCrabClaw(rig, {.at = {-76, 62}, .scale = 0.6f, .mirrored = true, .sway = 9, .period = 1.2f}, {66, 52})};
  Node& head = rig.Part(rig.body, "Head", {.at = {0, 66}, .bob = 3, .period = 1.8f});
  Node& mouth = rig.Part(head, "Mouth", {.at = {0, -16}});
  rig.Pair(head, "Stalk", {.at = {30, 30}});
  rig.Eyes(head, {.at = {38, 66}, .brow = 10});

  // A board close above it needs two jumps to get away.
  constexpr float kFire = 1.9f;
  // The warning stands for 1.8 seconds before the shot. The geyser shoots up from a tenth of its
  // height in 0.14 seconds, and has shrunk to a tenth of its width when it is switched off at 2.6,
  // so that it does not vanish at full size.
  Clip& attack =
      rig.AddAttack(2.8f)
          .Event(0, crab, &Boss::BeforeAttack)
          .Event(0.1f, crab, &Boss::ShowAttackRange)
          .Event(kFire, crab, &Boss::ProcessAttack)
          .Event(kFire, Sound("sfx_splash"))
          .AtEnd(crab, &Boss::AfterAttack)
          .Squash(
              shell,
              {{0, {1, 1}}, {kFire, {1.2f, 0.76f}}, {kFire + 0.08f, {0.9f, 1.1f}}, {2.8f, {1, 1}, Ease::OutElastic}})
          .Flash(shell, {{0.8f, 0}, {kFire, 0.5f}, {kFire + 0.1f, 0}})
          .Squash(mouth, {{0, {1, 1}}, {kFire, {1.1f, 0.6f}}, {kFire + 0.1f, {1.1f, 1.5f}}, {2.8f, {1, 1}}})
          .Active(geyser, {{0, false}, {kFire, true}, {2.6f, false}})
          .Squash(
              geyser,
              {{kFire, {0.5f, 0.1f}}, {kFire + 0.14f, {1, 1}, Ease::OutBack}, {2.4f, {1, 1}}, {2.6f, {0.1f, 1.05f}}});
  for (Node* claw : claws) attack.Rotate(*claw, {{0, 0}, {kFire, 22}, {kFire + 0.15f, -22, Ease::OutBack}, {2.8f, 0}});
  rig.Tremble(attack, 0.6f, kFire);
  // Here the froth stops at the very moment of the shot, after 1.3 seconds.
  AddCrabFoam(attack, head, 0.6f, kFire);
}

const Template kVioletCrab{"Boss_CrabViolet", BuildVioletCrab};

}  // namespace
}  // namespace velkaro
