/*
 * Runs an ice boss that freezes the board, aims and leaps at it. The clip starts Freeze and later
 * the aim, whose completion leads to AttackAfterShowRange and the leap. The frost on the board is
 * the shared state: Freeze shows it, and CheckUpdate or Die takes it away through Thaw. The clip's
 * times and the coroutines' delays run side by side, so the constants they share have to stay in
 * step.
 */
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss_Totem.h"

namespace velkaro {
namespace {

constexpr Color kIce = Color::Hex(0xa8ecff);
constexpr float kBlizzardSeconds = 3.5f;
// The aim, the charge effect and the start of the leap in the clip all use this.
constexpr float kAimSeconds = 3;

/// Freezes the board where it is and takes slow aim, while the player taps the ice away to get at the jump button.
class Boss_IceCrystal final : public Boss_Totem {
 public:
  void BeforeAttack() override { Freeze(); }
  void ShowAttackRange() override {
    // The leap hangs on the end of the aim, not on an event of the clip.
    Aim(kAimSeconds, 1).OnComplete(Bind(*this, &Boss_IceCrystal::AttackAfterShowRange));
  }
  void ShowChargeEffect() { fx_charge->SetActive(true); }
  void ShowAttackEffect() { fx_attack->SetActive(true); }

  void Die() override {
    Boss::Die();
    // The frost is a child of the board and would outlive the boss if it were not cleared here.
    if (frost->IsActiveSelf()) Thaw();
  }

  Ref<Node> fx_blizzard;
  Ref<Node> fx_charge;
  Ref<Node> fx_attack;

 private:
  void Awake() override {
    Boss_Totem::Awake();
    frost = Instantiate("Boss_IceCrystal_Frost", GetBoard().node);
    frost->SetActive(false);
  }

  void Hit() override {
    // Hits are not passed on from the start of the freeze until the leap is over.
    if (!ignoreDamage) Boss::Hit();
  }

  void CheckUpdate() override {
    Boss::CheckUpdate();
    if (frost->IsActiveSelf() && IsBoardLoose()) Thaw();
  }

  Task<> Freeze() {
    ignoreDamage = true;
    // The count goes up before it is used, so the first freeze takes 14 and the next ones 16 and
    // 18. At four taps a second, 14 are done 3.5 seconds after the freeze, at 4 seconds in the
    // clip, well before the leap at 5.25. Each later freeze uses up half a second more of that
    // margin.
    meltCount += 2;
    SeizeBoard(meltCount, true);
    // The board is seized first, because CheckUpdate takes an active frost on a loose board as the
    // sign to thaw.
    frost->SetActive(true);
    PlaySfx("sfx_freeze");

    fx_blizzard->SetActive(true);
    co_await Delay(kBlizzardSeconds);
    fx_blizzard->SetActive(false);
  }

  void Thaw() {
    // With the frost inactive, neither CheckUpdate nor Die can break the same ice twice.
    frost->SetActive(false);
    PlayEffect("FX_Frost_Break", frost->Position());
    PlaySfx("sfx_ice_break");
  }

  Task<> AttackAfterShowRange() {
    // The same 0.05 is part of kLeap, so that the leap and its animation begin together.
    co_await Delay(0.05f);
    co_await Leap(3, 0.75f, Ease::OutBack);
    ignoreDamage = false;
    ShowHpBar(true);
    // The attack ends here, about 6 seconds into the clip, and not through an AtEnd event as with
    // the crabs. The boss can be hit again before that call.
    AfterAttack();
  }

  /// The ice on the board, which lasts until the board moves.
  Ref<Node> frost;
  int meltCount = 12;
  bool ignoreDamage = false;
};

ParticleDef Shards(int count, Vec2 area) {
  return {.sprites = {Art("Boss_Ice/Shard")},
          .burst = count,
          .life = {0.45f, 0.7f},
          .area = area,
          .speed = {250, 620},
          .spread = 200,
          .gravity = 1500,
          .rotation = {0, 360},
          .spin = {-400, 400},
          .size = {0.18f, 0.42f}};
}

Node& AddOneShot(Node& root, Vec2 at, ParticleDef particles) {
  Node& effect = BossRig::Emitter(root, at, std::move(particles));
  // The effect switches itself off when it has run out, so activating the same node again replays
  // it for the next attack.
  effect.Get<ParticleEmitter>().DeactivateWhenDone(effect);
  effect.SetActive(false);
  return effect;
}

// Emission stops 0.7 seconds early, which is the life of a flake: 2.8 + 0.7 = 3.5, so the last
// ones are gone just as Freeze switches the effect off.
ParticleDef Blizzard(std::vector<Sprite> sprites, float rate) {
  return {.sprites = std::move(sprites),
          .colors = {kWhite, kIce},
          .rate = rate,
          .duration = kBlizzardSeconds - 0.7f,
          .life = 0.7f,
          .area = {1300, 1400},
          .speed = {500, 950},
          .direction = 30,
          .spread = 14,
          .alignToVelocity = true,
          .size = {0.4f, 1.3f},
          .fadeIn = 0.2f};
}

void AddEffects(Boss_IceCrystal& crystal) {
  // Flakes and streaks come from two atlases. Mixed in one emitter, they would cost a draw call for every change.
  Node& blizzard = AddOneShot(crystal.node, {-200, 420}, Blizzard({Art("Boss_Ice/Flake")}, 100));
  // As a child of the flakes, the streaks go on and off with them. Both have the same duration and
  // life, so neither cuts the other short.
  BossRig::Emitter(blizzard, {}, Blizzard({Art("Fx/Dot"), Art("Fx/Streak")}, 200));
  crystal.fx_blizzard = blizzard;
  crystal.fx_charge = AddOneShot(crystal.node, {0, 210},
                                 {.sprites = {Art("Fx/Ring")},
                                  .colors = {kIce.WithAlpha(0.7f)},
                                  .rate = 3.5f,
                                  .duration = kAimSeconds,
                                  .size = 5,
                                  .endSize = 0.2f,
                                  .fadeIn = 0.5f,
                                  .additive = true,
                                  .local = true});
  crystal.fx_attack = AddOneShot(crystal.node, {0, 300}, Shards(26, {200, 60}));
}

void BuildIceCrystal(Node& root) {
  auto& crystal = root.Add<Boss_IceCrystal>();
  // The leap stops three units short of the board, so the collider stands well above the origin.
  const BossRig rig(
      crystal,
      {.art = "Boss_Ice/", .collider = {.size = {7, 4}, .offset = {0, 4.7f}}, .color = kIce, .center = {0, 160}});
  rig.look.SetLocalY(1.1f);
  AddEffects(crystal);
  AddGlow(rig.body, kIce.WithAlpha(0.4f), 13, -1).node.SetLocalY(Px(160));
  Node& halo = rig.Part(rig.body, "Halo", {.at = {0, 160}, .spin = 1, .period = 14});
  Node& crown = rig.Part(rig.body, "Crown", {.at = {0, 216}, .bob = 7, .phase = -0.1f});
  Node& gem = rig.Part(rig.body, "Body", {.at = {0, 140}, .bob = 6});
  rig.Eyes(gem, {.at = {42, 16}, .reach = 3, .brow = 16});
  Node& mouth = rig.Part(gem, "Mouth", {.at = {0, -36}});

  // Time enough for the first freezes' taps and a jump, at a brisk four a second.
  constexpr float kFreeze = 0.5f;
  constexpr float kAim = 2.2f;
  // This comes to 2.2 + 3 + 0.05 = 5.25 seconds, the time at which the coroutine leaps. A change
  // to the aim moves both.
  constexpr float kLeap = kAim + kAimSeconds + 0.05f;
  constexpr float kEnd = kLeap + 1.6f;
  // The halo makes three whole turns, 1080 degrees, so it ends as it began and the idle pose
  // follows without a jump.
  Clip& attack =
      rig.AddAttack(kEnd)
          .Event(kFreeze, crystal, &Boss::BeforeAttack)
          .Event(kAim - 0.3f, crystal, &Boss_IceCrystal::ShowChargeEffect)
          .Event(kAim, crystal, &Boss::ShowAttackRange)
          .Event(kLeap + 0.2f, crystal, &Boss_IceCrystal::ShowAttackEffect)
          .Squash(mouth, {{0, {1, 1}},
                          {kFreeze, {1.2f, 0.4f}},
                          {kFreeze + 0.15f, {0.8f, 1.7f}},
                          {kAim, {0.8f, 1.6f}},
                          {kLeap, {1.3f, 1.2f}},
                          {kEnd, {1, 1}}})
          .Rotate(halo, {{0, 0}, {kEnd, 1080}})
          .Scale(halo, {{0, 1}, {kFreeze, 0.7f}, {kFreeze + 0.3f, 1.3f, Ease::OutBack}, {kLeap, 1.15f}, {kEnd, 1}})
          .Flash(crown, {{kAim, 0}, {kLeap, 0.8f}, {kLeap + 0.3f, 0}})
          .Scale(crown, {{kAim, 1}, {kLeap, 1.25f}, {kEnd, 1}});
  AddTotemLeap(rig, attack, kLeap);
  for (const PartDef& orbit : {PartDef{.at = {170, 130}, .angle = -16, .sway = 5, .bob = 14, .phase = 0.3f},
                               {.at = {126, 30}, .angle = -36, .scale = 0.6f, .sway = 8, .bob = 10, .phase = 0.6f}}) {
    // The shards spread at the freeze, draw in during the aim and fly up with the leap. They end
    // with no offset, ready for the next attack.
    for (Node* shard : rig.Pair(rig.body, "Shard", orbit)) {
      attack.Move(*shard, {{0, {}},
                           {kFreeze + 0.3f, Px(50, 30)},
                           {kLeap, Px(10, -30)},
                           {kLeap + 0.25f, Px(-50, 150), Ease::OutBack},
                           {kEnd, {}}});
    }
  }
}

void BuildFrost(Node& root) {
  SpriteRenderer& ice = AddSprite(root, "Boss_Ice/Frost", order::kWorker + 1);
  // The ice is stretched from wall to wall for the present play width, and its height stays that
  // of the picture.
  ice.SetSize({PlayWidth(), ice.Size().y});
  root.Add<Animator>()
      .AddClip("Form", 0.3f)
      .AsDefault()
      .Squash(ice.node, {{0, {0.3f, 0}}, {0.3f, {1, 1}, Ease::OutBack}});
}

const Template kIceCrystal{"Boss_IceCrystal", BuildIceCrystal};
// Awake asks for the frost by this name, and Thaw for the effect below by its own, so the strings
// have to match.
const Template kFrost{"Boss_IceCrystal_Frost", BuildFrost};
const Template kFrostBreak{"FX_Frost_Break", [](Node& root) { Effect(root, 0.7f).Particles(Shards(30, {600, 40})); }};

}  // namespace
}  // namespace velkaro
