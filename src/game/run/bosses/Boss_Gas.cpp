/*
 * Runs a gas boss that disappears during its attack and comes back at another height. The clip
 * only starts this, through BeforeAttack; Vanish then leads on to ShowAttackRange, ProcessAttack
 * and Reappear with its own delays, and holds the clip in the meantime. The same clip serves as a
 * taunt during the entry, when IsFighting turns those steps into nothing.
 */
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"

namespace velkaro {
namespace {

constexpr Color kLime = Color::Hex(0xb4e84a);
constexpr Color kViolet = Color::Hex(0xc07bf5);

/// A gas giant in miniature, which melts away and condenses again at a height near the board's.
class Boss_Gas final : public Boss {
 public:
  Task<> EntryBoss() override {
    node.SetPosition({0, GetBoardY() - 10});
    co_await PopUp().Delayed(0.75f);
    look->Roar();
    co_await Delay(0.5f);
    // Since it is not ready, this is only a taunt.
    PlayAnim("Attack");
    // The taunt lasts 2 seconds, so it is over before the entry ends.
    co_await Delay(3.5f);
    elapsedAttackDelayTime = attackDelay * 0.8f;
  }

  void BeforeAttack() override {
    if (IsFighting()) Vanish();
  }

  void ShowAttackRange() override {
    if (!IsFighting()) return;
    // The boss has faded out by now, so nobody sees it jump to its new height.
    node.SetY(GetBoardY() + Random::Range(-10, 4));
    GrowAttackRange(node.Position(), 7.5f, PlayWidth(), 1.5f);
  }

  void ProcessAttack() override {
    if (IsFighting()) Reappear();
  }

  // BuildGas sets this, and Awake puts it on the range, so it must be filled in before Awake runs.
  Sprite centerPivotAttackRange;

 private:
  bool IsFighting() const { return IsBossReady() && !IsDie(); }

  void Awake() override {
    Boss::Awake();
    LoadAttackRange();
    attackRange->lane->sprite = centerPivotAttackRange;
    attackRange->node.SetRotation(-90);
  }

  void Hit() override {
    // Hits are ignored from the start of the fade until the pop-up is complete, which is longer
    // than the collider is off.
    if (!isHide) Boss::Hit();
  }

  Tween PopUp() {
    // The present scale counts as the full size, so a new pop-up must not begin while another is
    // still growing.
    const float fullSize = node.Scale().x;
    return tween::Scale(node, fullSize, 0.5f).From(0.0f).Eased(Ease::OutBack);
  }

  // Death can come during either delay. ShowAttackRange and ProcessAttack both ask IsFighting
  // again, so a dead boss neither shows a range nor reappears.
  Task<> Vanish() {
    boxCollider2D->SetEnabled(false);
    isHide = true;
    FadeOut(0.5f);
    co_await Delay(0.5f);
    // The clip called this at 0.3 seconds and the fade took 0.5, so it is held at about 0.8, just
    // before the burst at 0.9.
    HoldClip(true);
    ShowAttackRange();
    co_await Delay(1);
    ProcessAttack();
  }

  Task<> Reappear() {
    co_await Delay(0.75f);
    // The boss may have died during the delay, and a dead one must not fade in again.
    if (IsDie()) co_return;
    FadeIn(0.25f);
    // Once released, the clip reaches its burst 0.1 seconds later, in the middle of the pop-up.
    HoldClip(false);
    boxCollider2D->SetEnabled(true);
    HideAttackRange();
    co_await PopUp();
    isHide = false;
  }

  bool isHide = false;
};

// One recipe makes both a steady haze, with a rate and no burst, and a single blast, with a burst
// and no rate. The negative gravity lets the puffs rise.
ParticleDef Fumes(int burst, float rate, float speed) {
  return {.sprites = {Art("Fx/Puff")},
          .colors = {kLime, kViolet},
          .burst = burst,
          .rate = rate,
          .life = {0.6f, 1.1f},
          .radius = {110, 150},
          .speed = {speed / 2, speed},
          .gravity = -60,
          .drag = 2,
          .rotation = {0, 360},
          .spin = {-60, 60},
          .size = {0.5f, 1.1f},
          .endSize = 0.1f,
          .fadeIn = 0.1f};
}

void BuildGas(Node& root) {
  auto& gas = root.Add<Boss_Gas>();
  gas.centerPivotAttackRange = Art("Boss/Range_Band");
  const BossRig rig(gas, {.art = "Boss_Gas/", .collider = {.size = {7.5f, 3.6f}}, .color = kLime, .scale = 0.92f});

  BossRig::Emitter(rig.look, {}, Fumes(0, 7, 110)).Get<ParticleEmitter>().order = -1;
  // Both halves of the ring use this one definition, so they sway in step and look like a single
  // ring around the body.
  const PartDef ring{.at = {0, -44}, .angle = 4, .sway = 6, .period = 3.6f};
  Node& ringBack = rig.Part(rig.body, "Ring_Back", ring);
  rig.Part(rig.body, "Tail", {.at = {0, -100}, .sway = 12, .period = 1.5f});
  rig.Pair(rig.body, "Puff", {.at = {112, 96}, .sway = 10, .pulse = 0.09f, .period = 1.3f});
  rig.Part(rig.body, "Puff", {.at = {0, 132}, .scale = 1.1f, .sway = 8, .pulse = -0.09f, .period = 1.3f});
  Node& cloud = rig.Part(rig.body, "Body", {.sway = 2, .bob = 6, .period = 2.6f});
  Node& mouth = rig.Part(cloud, "Mouth", {.at = {0, -22}, .pulse = 0.04f, .period = 0.65f});
  rig.Eye(cloud, {.at = {0, 84}, .scale = 0.66f, .reach = 9});
  rig.Eyes(cloud, {.at = {52, 32}, .reach = 7, .brow = 12});
  Node& ringFront = rig.Part(rig.body, "Ring_Front", ring);
  const auto hands = rig.Pair(rig.body, "Hand", {.at = {196, 50}, .angle = -20, .sway = 12, .bob = 12, .period = 1.7f});
  Node& burst = BossRig::Emitter(rig.look, {}, Fumes(26, 0, 520));
  // The clip sets the blast off at 1 second and rearms it by switching it off at 0.
  burst.SetActive(false);

  // In a real attack the clip is held just short of the "boo", for as long as the boss is away.
  constexpr float kMelt = 0.3f;
  constexpr float kBoo = kMelt + 0.6f;
  // There are no events for ShowAttackRange and ProcessAttack here, because Vanish calls them
  // while the clip is held. Events of their own would run them twice.
  Clip& attack =
      rig.AddAttack(2)
          .Event(kMelt, gas, &Boss::BeforeAttack)
          .Event(kMelt, Sound("sfx_magic"))
          .Event(kBoo, Sound("sfx_gasgun_blast"))
          .AtEnd(gas, &Boss::AfterAttack)
          .Squash(
              rig.body,
              {{0, {1, 1}}, {kMelt, {1.12f, 0.9f}}, {kBoo, {0.6f, 1.1f}}, {kBoo + 0.2f, {1.1f, 1.05f}}, {2, {1, 1}}})
          .Squash(mouth,
                  {{0, {1, 1}}, {kBoo, {0.4f, 0.4f}}, {kBoo + 0.15f, {1.15f, 1.5f}}, {1.6f, {1.1f, 1.4f}}, {2, {1, 1}}})
          .Active(burst, {{0, false}, {kBoo + 0.1f, true}});
  // Both halves get the same keys, or the ring would break apart as it swells.
  for (Node* half : {&ringBack, &ringFront}) {
    attack.Scale(*half, {{0, 1}, {kBoo, 0.8f}, {kBoo + 0.3f, 1.45f, Ease::OutBack}, {2, 1}});
  }
  for (Node* hand : hands) {
    attack.Move(*hand, {{0, {}}, {kBoo, Px(-110, -50)}, {kBoo + 0.2f, Px(20, 50), Ease::OutBack}, {2, {}}});
  }
}

const Template kGas{"Boss_Gas", BuildGas};

}  // namespace
}  // namespace velkaro
