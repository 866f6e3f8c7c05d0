/*
 * Builds a cauldron whose attack takes a witch from the pool, ties her to the cauldron and
 * switches her on. Her flight is one coroutine: she rises, circles for some seconds while she
 * drops potions, then switches herself off. The potions are launched in the cauldron's name, fall
 * by physics and name "FX_Magic_Ground" as their burst effect, the splash built at the end. Her
 * path is in the cauldron's local space, so she has to be its child before the flight begins.
 */
#include "engine/physics/Body.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kBrew = Color::Hex(0xb6e84a);
constexpr Color kViolet = Color::Hex(0x8a6cf5);
/// Where the witch appears and where she flies, relative to the cauldron.
constexpr Vec2 kStartPosition{0, 2};
// Both the end of the rise and the middle of the figure of eight, so the two parts of the flight
// join without a jump.
constexpr Vec2 kFlightCenter{0, 4};

/// Falls by its own weight.
class BM_WitchPotion final : public BurstingProjectile {
 public:
  BM_WitchPotion() : BurstingProjectile("FX_Magic_Ground") {}

 private:
  // Empty because the Body that BuildPotion adds does the moving; a step here would come on top of
  // gravity.
  void Move() override {}
};

/// Rises from her cauldron, flies a figure of eight while she drops potions, and vanishes. She faces left.
class BM_Magic_Witch final : public Component {
 public:
  // The parent is set before the animation starts, because the animation works in local positions.
  void SetFrom(GearRoot& magic) {
    from = magic;
    node.SetParent(magic.node);
    StartAnimation();
  }

 private:
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kFlightSeconds = 4;
  static constexpr float kDropSeconds = 0.75f;

  Task<> StartAnimation() {
    // A witch from the pool may still be mirrored from her last flight.
    node.SetScale(1);
    co_await tween::LocalMove(node, kFlightCenter, kRiseSeconds).From(kStartPosition).Eased(Ease::Linear);
    co_await MoveInInfinityPattern();
    node.SetActive(false);
    PlayEffect("FX_Magma_Normal", node.Position());
  }

  Task<> MoveInInfinityPattern() {
    // Random phase, speed and size keep several witches of one cauldron from flying in step.
    const float randomTimeOffset = Random::Range(0.0f, 2 * kPi);
    const float randomSpeedMultiplier = Random::Range(0.8f, 1.2f);
    const Vec2 randomSizeMultiplier{Random::Range(0.7f, 1.3f), Random::Range(0.7f, 1.3f)};

    float lastDrop = 0;
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
      // At a multiplier of 1 the phase grows by 2 pi in two seconds, so the four seconds hold two
      // full eights; from 0.8 to 1.2 they hold 1.6 to 2.4.
      const float phase = elapsed * kPi * randomSpeedMultiplier + randomTimeOffset;
      // The height runs at twice the phase of the width, which crosses the path in the middle.
      // Before the size factors it reaches 2 to each side and 1 up and down, with them at most 2.6
      // and 1.3.
      const Vec2 eight = Vec2{2 * std::sin(phase), std::sin(2 * phase)} * randomSizeMultiplier;
      // The eight grows from nothing during the first second. The random phase may start far from
      // the middle: at pi / 2 the full width would throw her 2 units sideways in a single frame.
      const Vec2 place = kFlightCenter + eight * std::min(elapsed, 1.0f);
      // The node still holds last frame's place here, so the difference is this frame's step, and
      // the position must be set after this test. The picture faces left, so a step to the right
      // mirrors it; without a sideways step she keeps her facing.
      if (const float step = place.x - node.LocalPosition().x; step != 0) node.SetScale({step > 0 ? -1.0f : 1.0f, 1});

      // The gap lies between 0.6 and 0.9 seconds. The factor is drawn anew every frame, so the
      // first low draw ends the wait and gaps lean towards the short end. At most six potions fit
      // into a flight.
      if (elapsed - lastDrop >= kDropSeconds * Random::Range(0.8f, 1.2f)) {
        DropPotion();
        lastDrop = elapsed;
      }
      node.SetLocalPosition(place);
      co_await NextFrame();
    }
  }

  void DropPotion() const {
    // Outside of play she flies on without dropping anything; the caller restarts the gap all the
    // same.
    if (!GameManager::Instance().IsPlaying()) return;
    // The cauldron is the launcher, but the potion has to start at the witch, so its position is
    // overwritten right after the launch.
    Launch("P_Potion", E_ProjectileIndex::BM_WitchPotion, *from).node.SetPosition(node.Position());
  }

  Ref<GearRoot> from;
};

/// Calls a witch out of its cauldron, and sooner with its set.
class BM_Magic final : public BM_GearRoot {
 public:
  void UpdateAttackDelay() override {
    BM_GearRoot::UpdateAttackDelay();
    // Scales what the base class has just worked out, so it has to follow that call: a delay of 5
    // seconds becomes 3.
    if (HasSetEffect()) attackDelay *= 0.6f;
  }

 private:
  void Attack() override {
    PlayAnim("Attack");
    SoundManager::Instance().PlaySfx("sfx_magic");
    auto& witch = PoolManager::Instance().Get<BM_Magic_Witch>("P_Witch");
    witch.SetFrom(*this);
    witch.node.SetActive(true);
  }
};

void BuildCauldron(Node& root) {
  root.Add<BM_Magic>();
  // The clip's event below holds this emitter by reference, so it has to live as long as the
  // animator; both belong to the cauldron's node tree.
  auto& bubbles = root.AddChild("Brew", Px(0, 24))
                      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Dot")},
                                                        .colors = {kBrew},
                                                        .rate = 4,
                                                        .life = {0.6f, 1},
                                                        .area = {50, 0},
                                                        .speed = {40, 90},
                                                        .spread = 60,
                                                        .size = {0.2f, 0.45f},
                                                        .local = true},
                                            order::kProjectile - 1);
  Node& pot = AddPart(root, "Weapons/BM_Magic_Cauldron", order::kModule);
  Node& hat = AddPart(pot, "Weapons/BM_Magic_Hat", order::kModule, Px(-5, 29));
  hat.SetLocalRotation(10);

  root.Add<Animator>()
      .AddClip("Attack", 0.8f)
      .Squash(pot, {{0, {1.2f, 0.8f}}, {0.12f, {0.88f, 1.15f}}, {0.6f, {1, 1}, Ease::OutElastic}})
      .Move(hat, {{0, {}}, {0.3f, Px(-30, 44), Ease::OutQuad}, {0.8f, {}, Ease::OutBounce}})
      .Rotate(hat, {{0, 0}, {0.55f, 360, Ease::OutQuad}})
      .Event(0, [&bubbles] { bubbles.Emit(14); });
}

void BuildWitch(Node& root) {
  root.Add<BM_Magic_Witch>();
  // The clips move, scale and tilt this child, while the flight sets position and facing on the
  // root. On one node they would overwrite each other.
  Node& witch = AddPart(root, "Weapons/BM_Magic_Witch", order::kEffectPicture);
  witch.AddChild("Broom", Px(58, -24))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark"), Art("Fx/Star")},
                                        .colors = {kBrew, Color::Hex(0xff7ad9), kWhite},
                                        .rate = 24,
                                        .life = {0.4f, 0.6f},
                                        .radius = {0, 14},
                                        .gravity = 120,
                                        .size = {0.25f, 0.5f},
                                        .endSize = 0.3f},
                            order::kEffect);
  Animator& animator = root.Add<Animator>();
  animator.AddClip("Show", 0.35f)
      .AsDefault()
      .Scale(witch, {{0, 0}, {0.35f, 1, Ease::OutBack}})
      .MoveY(witch, {{0, -1.5f}, {0.35f, 0, Ease::OutQuad}})
      .Then("Fly");
  animator.AddClip("Fly", 0.8f).Loop().Rotate(witch, {{0, 0}, {0.4f, 12}, {0.8f, 0}});
}

void BuildPotion(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(16), .listensTo = layer::kTargets});
  root.Add<Body>(BodyDef{.gravityScale = 2});
  root.Add<BM_WitchPotion>();
  AddGlow(root, kBrew.WithAlpha(0.6f), 2.2f, order::kEffect);
  AddSpin(AddPart(root, "Weapons/BM_Magic_Potion", order::kEffectPicture), 400);
}

void BuildSplash(Node& root) {
  Effect(root, 0.65f)
      .Smoke(5, 1.2f, kViolet)
      .Flare({.color = kBrew, .size = 5, .seconds = 0.3f})
      .Flare({.art = "Fx/Ring", .color = kBrew, .size = 3.2f, .seconds = 0.3f, .additive = false})
      .Particles({.sprites = {Art("Weapons/BM_Magic_Drop")},
                  .burst = 8,
                  .life = {0.45f, 0.65f},
                  .speed = {260, 480},
                  .spread = 110,
                  .gravity = 1400,
                  .size = {0.7f, 1.2f},
                  .fadeOut = 0.2f})
      .clip.Event(0, [] { SoundManager::Instance().PlaySfx("sfx_potion_break"); });
}

const Template kCauldron{"BM_Magic", BuildCauldron};
const Template kWitch{"P_Witch", BuildWitch};
const Template kPotion{"P_Potion", BuildPotion};
const Template kSplash{"FX_Magic_Ground", BuildSplash};

}  // namespace
}  // namespace velkaro
