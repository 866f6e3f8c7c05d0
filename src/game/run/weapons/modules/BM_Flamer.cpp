/*
 * Burns a fixed strip below the module for five seconds per attack. The module makes one flame of
 * its own at the start and switches it on and off again for each burn. Burn sets the timing and
 * plays the clips on module and flame together, while a second task deals the damage in ticks and
 * watches isAttackNow to know when to end. The flame's own Hide clip turns its node off.
 */
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kFire = Color::Hex(0xff8a3d);
constexpr float kKindleSeconds = 0.25f;
constexpr float kBurnSeconds = 5;
constexpr float kTickSeconds = 0.1f;
/// What burns, relative to the module.
constexpr Rect kFlameArea = Rect::Around({0, -4}, {2, 9});

/// Lights a long flame below itself, which burns everything in it ten times a second.
class BM_Flamer final : public BM_GearRoot {
  void Awake() override {
    BM_GearRoot::Awake();
    LoadFlame();
  }

  /// Not from the pool, which would hand a flame that is out to the other flamer too.
  void LoadFlame() {
    // Made as a child of the module, so it moves along with it. It stays off until the first
    // attack.
    flameAnimator = Instantiate<Animator>("P_Flamer", node);
    flameAnimator->node.SetActive(false);
  }

  void Attack() override { Burn(); }

  Task<> Burn() {
    // Needed for each burn, because the last Hide left the node inactive.
    flameAnimator->node.SetActive(true);
    PlayBoth("Show");
    co_await Delay(kKindleSeconds);
    // Must be set before the ticking task starts, which would otherwise end after a single strike.
    isAttackNow = true;
    // Not awaited: it ticks alongside the wait below.
    AttackNearstEnemy();
    co_await Delay(kBurnSeconds);
    isAttackNow = false;
    PlayBoth("Hide");
  }

  Task<> AttackNearstEnemy() {
    while (true) {
      // The position is read again at each tick, so the area follows the module. With the module
      // at (3, 10) the centre is (3, 6), and the strip runs from y = 1.5 to 10.5.
      StrikeArea(Rect::Around(node.Position() + kFlameArea.Center(), kFlameArea.Size()));
      // Tested after the strike, so the first falls as soon as the flame is lit. A burn comes to
      // about 50 strikes.
      if (!isAttackNow) co_return;
      co_await Delay(kTickSeconds);
    }
  }

  // The clip must exist under the same name on both animators, as Show and Hide do. Burn belongs
  // to the module alone and follows its Show.
  void PlayBoth(std::string_view clip) {
    PlayAnim(clip);
    flameAnimator->Play(clip);
  }

  Ref<Animator> flameAnimator;
  bool isAttackNow = false;
};

void BuildFlamer(Node& root) {
  root.Add<BM_Flamer>();
  Node& pilot = AddPart(root, "Weapons/Flame", order::kModule, Px(0, -82));
  pilot.SetLocalRotation(180);
  AddLoop(pilot, 0.3f).Scale(pilot, {{0, 0.42f}, {0.15f, 0.55f}, {0.3f, 0.42f}});
  Node& nozzle = AddPart(root, "Weapons/BM_Flamer_Nozzle", order::kModule);
  Node& tank = AddPart(root, "Weapons/BM_Flamer_Tank", order::kModule);
  Node& needle = AddPart(tank, "Weapons/BM_Flamer_Needle", order::kModule, Px(-1, 3));
  needle.SetLocalRotation(60);

  Animator& animator = root.Add<Animator>();
  // The needle's angles join up: Show ends at -130, Burn swings from there and back, and Hide
  // starts there.
  animator.AddClip("Show", kKindleSeconds)
      .Scale(tank, {{0, 1}, {0.15f, 1.15f}, {kKindleSeconds, 1}})
      .Rotate(needle, {{0, 0}, {kKindleSeconds, -130}})
      .Then("Burn");
  animator.AddClip("Burn", 0.12f)
      .Loop()
      .Active(pilot, {{0, false}})
      .Rotate(needle, {{0, -130}, {0.06f, -105}, {0.12f, -130}})
      .Scale(tank, {{0, 1}, {0.06f, 1.03f}, {0.12f, 1}})
      .MoveY(nozzle, {{0, 0}, {0.06f, Px(2)}, {0.12f, 0}});
  animator.AddClip("Hide", 0.6f).Rotate(needle, {{0, -130}, {0.6f, 0, Ease::OutBounce}});
}

void BuildFlame(Node& root) {
  // The clips squash this node about its origin near the nozzle, so the flame grows downwards out
  // of it and shrinks back.
  Node& body = root.AddChild("Body", Px(0, -80));
  SpriteRenderer& glow = AddGlow(body, kFire.WithAlpha(0.6f), 1, order::kProjectile - 1);
  glow.SetSize({6, 11});
  glow.node.SetLocalY(-3.6f);

  body.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Weapons/Fireball")},
                                        .rate = 22,
                                        .life = {0.36f, 0.48f},
                                        .speed = {560, 680},
                                        .direction = -90,
                                        .spread = 17,
                                        .rotation = {0, 360},
                                        .spin = {-300, 300},
                                        .size = {0.16f, 0.24f},
                                        .endSize = 3.4f,
                                        .fadeOut = 0.2f,
                                        .local = true},
                            order::kProjectile);
  Node& jet = AddPart(body, "Weapons/BM_Flamer_Jet", order::kProjectile);
  // The stepped keys flip the sign of the width, which mirrors the jet at 0.1 and back at 0.2 for
  // a flicker.
  AddLoop(jet, 0.2f).Squash(jet, {{0, {0.9f, 1}},
                                  {0.09f, {1, 0.92f}},
                                  {0.1f, {-0.88f, 1.02f}, Ease::Step},
                                  {0.19f, {-1, 0.94f}},
                                  {0.2f, {0.9f, 1}, Ease::Step}});
  // The loop sits on the flame, so the sound repeats every half second while that is active.
  AddLoop(body, 0.5f).Event(0, [] { SoundManager::Instance().PlaySfx("sfx_flame", 0.5f); });

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Show", kKindleSeconds).Squash(body, {{0, {0.4f, 0}}, {kKindleSeconds, {1, 1}, Ease::OutQuad}});
  animator.AddClip("Hide", 0.25f).Squash(body, {{0, {1, 1}}, {0.25f, {0.2f, 0}, Ease::InQuad}}).DeactivateAtEnd(root);
}

const Template kFlamer{"BM_Flamer", BuildFlamer};
const Template kFlame{"P_Flamer", BuildFlame};

}  // namespace
}  // namespace velkaro
