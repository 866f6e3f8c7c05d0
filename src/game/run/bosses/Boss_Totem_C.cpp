/*
 * Runs a totem that fades out, waits for a random time, and then aims, reappears and leaps.
 * `BeforeAttack` hides it and `Strike` brings it back, with `isHide` set in between to silence its
 * reaction to hits. Since the wait varies, `Strike` and not the clip ends the attack.
 */
#include "game/run/bosses/Boss_Totem.h"

namespace velkaro {
namespace {

constexpr Color kLava = Color::Hex(0xff7a2e);

/// A one-eyed mask of obsidian that goes out like an ember, and leaps from the dark after a pause of its own choosing.
class Boss_Totem_C final : public Boss_Totem {
 public:
  void BeforeAttack() override {
    isHide = true;
    FadeOut(0.5f);
  }
  void ProcessAttack() override { Strike(); }

 private:
  void Hit() override {
    // The base reaction is skipped from the start of the fade out until the fade in begins.
    if (!isHide) Boss::Hit();
  }

  Task<> Strike() {
    // Between 0.25 and 0.5 seconds. The aim is taken after it, so the lane points at where the
    // board is by then and gives a quarter of a second of warning.
    co_await Delay(Random::Range(250, 500) / 1000.0f);
    Aim(0.25f);
    co_await Delay(0.25f);
    FadeIn(0.25f);
    isHide = false;
    co_await Leap(0.75f, 1, Ease::InOutBack);
    // With the event at 1, this comes between 3.5 and 3.75 on the clock of the clip, which ends at
    // 3.6. An event at a fixed time could thus cut a late leap short.
    AfterAttack();
  }

  bool isHide = false;
};

void BuildCinderTotem(Node& root) {
  auto& totem = root.Add<Boss_Totem_C>();
  const BossRig rig(totem, {.art = "Boss_Totem/Cinder_",
                            .collider = {.size = {7, 6}, .offset = {0, 3.6f}},
                            .color = kLava,
                            .center = {0, 190}});
  AddGlow(rig.body, kLava.WithAlpha(0.55f), 13, -1).node.SetLocalY(Px(190));
  // They are not part of what fades, and so give away where it hides.
  BossRig::Emitter(root, {0, 200},
                   {.sprites = {Art("Fx/Spark"), Art("Fx/Dot")},
                    .colors = {kLava, Color::Hex(0xffd23f)},
                    .rate = 14,
                    .life = {0.7f, 1.3f},
                    .area = {300, 200},
                    .speed = {50, 150},
                    .spread = 50,
                    .size = {0.2f, 0.45f},
                    .endSize = 0.2f,
                    .additive = true});
  Node& fire = rig.Part(rig.body, "Fire", {.at = {0, 280}, .scale = 0.8f, .sway = 4, .pulse = 0.07f, .period = 0.35f});
  rig.Pair(rig.body, "Horn", {.at = {106, 250}, .sway = 2, .bob = 5});
  rig.Part(rig.body, "Throat", {.at = {0, 124}, .pulse = 0.04f, .period = 0.35f});
  Node& jaw = rig.Part(rig.body, "Jaw", {.at = {0, 100}, .bob = -5});
  Node& mask = rig.Part(rig.body, "Mask", {.at = {0, 204}, .bob = 5});
  rig.Eye(mask, {.at = {0, 10}, .reach = 9});
  rig.Part(mask, "Brow", {.at = {0, 46}, .bob = 3, .period = 1.3f});

  // The leap begins between 1.5 and 1.75, but `InOutBack` first draws back and gathers speed
  // towards its middle. The effects at 1.95 therefore go with the surge and not with the first
  // movement.
  constexpr float kLeap = 1.95f;
  constexpr float kEnd = 3.6f;
  Clip& attack =
      rig.AddAttack(kEnd)
          .Event(0.3f, totem, &Boss::BeforeAttack)
          .Event(0.3f, Sound("sfx_magic"))
          .Event(1, totem, &Boss::ProcessAttack)
          .Event(kLeap, Sound("sfx_flame"))
          .Scale(fire, {{0, 1}, {0.5f, 0.2f}, {kLeap, 0.4f}, {kLeap + 0.2f, 1.6f, Ease::OutBack}, {kEnd, 1}})
          .MoveY(jaw, {{0, 0}, {0.4f, Px(14)}, {kLeap, Px(14)}, {kLeap + 0.2f, Px(-26), Ease::OutBack}, {kEnd, 0}});
  AddTotemLeap(rig, attack, kLeap);
  // Each of the two definitions makes a pair. The shards shift by 60 while it hides, hold there
  // until `kLeap`, and are flung up with the leap.
  for (const PartDef& orbit : {PartDef{.at = {172, 150}, .angle = -14, .sway = 6, .bob = 14, .phase = 0.3f},
                               {.at = {128, 50}, .angle = -30, .scale = 0.66f, .sway = 8, .bob = 10, .phase = 0.6f}}) {
    for (Node* shard : rig.Pair(rig.body, "Shard", orbit)) {
      attack.Move(
          *shard,
          {{0, {}}, {0.7f, Px(-60, 0)}, {kLeap, Px(-60, 0)}, {kLeap + 0.3f, Px(20, 110), Ease::OutBack}, {kEnd, {}}});
    }
  }
}

const Template kCinderTotem{"Boss_TotemC", BuildCinderTotem};

}  // namespace
}  // namespace velkaro
