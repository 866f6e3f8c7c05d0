/*
 * Builds the dice, their launcher and its missiles. A looping clip changes each die's face through
 * events; `Throw` lets it run for a random time and takes the face on which it stops.
 * `RollAndFire` adds up the faces and launches that many missiles, one after another. Each missile
 * follows a curve fixed at launch, of which only the last point moves when it needs a new target.
 */
#include "engine/render/TrailRenderer.h"
#include "game/run/GameManager.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

/// A die whose clip shows one face after another for as long as it rolls.
class Dice final : public Component {
 public:
  // Starts frozen, so the die shows its first face until it is thrown.
  Dice(Animator& animator, SpriteRenderer& pips) : animator(animator), pips(pips) { Stop(); }

  void Roll() { animator->speed = 1; }
  // Speed 0 holds the clip where it is, so the next roll goes on from this face.
  void Stop() { animator->speed = 0; }
  void RollDice(int value) {
    currentDiceValue = value;
    pips->sprite = Art(fmt::format("Weapons/DiceBuster_Pips_{}", value));
  }
  int GetDiceValue() const { return currentDiceValue; }

 private:
  Ref<Animator> animator;
  Ref<SpriteRenderer> pips;
  int currentDiceValue = 1;
};

/// Rolls its die, or two, and fires as many missiles as they show, until fever stops the salvo.
class DiceBuster final : public GearRoot {
 public:
  DiceBuster(Dice& diceOne, Dice& diceTwo) : diceOne(diceOne), diceTwo(diceTwo) {}

  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    // The bonuses are added before they divide the delay: 0.2 and 0.3 make it 1.5 times shorter,
    // not 1.2 times 1.3.
    Hasten(SkillValue(DiceBuster_Reduce_Delay) + SkillValue(DiceBuster_Upgrade_B));
  }

  void CheckUpgrade() override {
    const bool isPair = HasSkill(DiceBuster_Upgrade_A);
    // A single die lies in the middle; a pair moves apart to make room for the second.
    diceOne->node.SetLocalPosition({isPair ? -0.2f : 0, 0.05f});
    diceTwo->node.SetLocalPosition({0.2f, 0.05f});
    diceTwo->node.SetActive(isPair);
  }

 private:
  /// One roll takes this long at least and twice as long at most. A pair shares the time.
  static constexpr int kRollMilliseconds = 250;

  void Awake() override {
    GearRoot::Awake();
    // Sets the layout from the start, as the second die is active until this has run.
    CheckUpgrade();
  }

  void Attack() override { RollAndFire(); }

  Task<> RollAndFire() {
    SoundManager::Instance().PlaySfx("sfx_dice_buster_roll");
    // Read once, so a card taken during the roll doesn't add a second die to this throw.
    const bool isPair = HasSkill(DiceBuster_Upgrade_A);
    int count = co_await Throw(diceOne, isPair ? kRollMilliseconds / 2 : kRollMilliseconds);
    // The second die starts only when the first has stopped. Each takes 125 to 250 ms, so a pair
    // needs 250 to 500 ms, like a single die.
    if (isPair) count += co_await Throw(diceTwo, kRollMilliseconds / 2);
    if (DiggerBonus(DiceBuster_Upgrade_B)) count += 3;

    // Fever is checked before each launch. At most a pair of sixes and the extra 3 make 15
    // missiles, which take 2.25 s.
    for (int i = 0; i < count && !GameManager::Instance().IsFeverTime(); ++i) {
      PlayAnim("Fire");
      SoundManager::Instance().PlaySfxOneTime("sfx_dice_buster_fire");
      Launch("P_DiceBusterMissile", E_ProjectileIndex::DiceBusterMissile, *this);
      co_await Delay(0.15f);
    }
  }

  Task<int> Throw(Ref<Dice> dice, int milliseconds) {
    dice->Roll();
    co_await Delay(Random::Range(milliseconds, 2 * milliseconds) / 1000.0f);
    dice->Stop();
    co_return dice->GetDiceValue();
  }

  Ref<Dice> diceOne;
  Ref<Dice> diceTwo;
};

/// Climbs, swings over the middle of the screen and dives at the target; when that is gone, at the next one.
class DiceBusterMissile final : public BurstingProjectile {
 public:
  DiceBusterMissile() : BurstingProjectile("FX_DiceBuster_Ground") {}

 private:
  static constexpr float kFlightSeconds = 1.6f;
  using Path = std::array<Vec2, 7>;

  /// Past 1 the curve carries on.
  static Vec2 SixPointBezier(Path path, float t) {
    // Each pass blends neighbours and leaves one point fewer, from 7 down to 1. Going upwards,
    // `path[i + 1]` still holds the value of the pass before. The path comes by value, so the
    // missile's own points survive.
    for (size_t count = path.size() - 1; count > 0; --count) {
      for (size_t i = 0; i < count; ++i) path[i] = Lerp(path[i], path[i + 1], t);
    }
    return path[0];
  }

  void AfterInit() override {
    // `Init` leaves the rotation of the last flight, so a pooled missile has to be set upright
    // here.
    node.SetRotation(0);
    node.Translate({0, 1.15f});
    InitPoint(node.Position());
    // Comes after `InitPoint`, which would overwrite the aim. With no target the last point stays
    // at the start, and the curve leads back there.
    Aim();
  }

  void InitPoint(Vec2 initialPosition) {
    t = 0;
    point = {{{0, 0}, {0, 6}, {7, 6}, {6, 0}, {5, -2}, {0, -4}, {0, 0}}};
    // Mirrors the curve so that it swings towards the other side. From (-2, 1) the third point is
    // (5, 7); from (2, 1) it is (-5, 7).
    const Vec2 inwards{initialPosition.x < 0 ? 1.0f : -1.0f, 1};
    for (Vec2& each : point) each = initialPosition + each * inwards;
  }

  void Aim() {
    target = GameManager::Instance().GetNearstEnemy();
    // Takes the position once: while the target stays active, the curve does not follow it.
    if (target) point.back() = target->Position();
  }

  void Move() override {
    // The last point weighs t to the sixth power. At t = 0.5 that is 1/64, so a new target hardly
    // shifts the missile, while near the end it jumps noticeably.
    if (!target || !target->IsActive()) Aim();
    // The flight time is fixed, whatever the distance or the table's speed.
    t += Time::Delta() / kFlightSeconds;
    DrawTrajectory();
  }

  void DrawTrajectory() {
    const Vec2 next = SixPointBezier(point, t);
    // Has to come before the move, since the heading is the step from the old position to the new.
    // The picture points up, hence the 90 degrees.
    node.SetRotation((next - node.Position()).Angle() - 90);
    node.SetPosition(next);
  }

  Path point;
  float t = 0;
  Ref<Node> target;
};

/// The dice are placed in a tray of this scale.
constexpr float kTrayScale = 2;

Dice& AddDice(Node& tray, UpgradeLook& look) {
  // All six faces pass in the span by which a roll's length varies, so that each is as likely as any other.
  constexpr float kTurnSeconds = 0.25f;
  constexpr std::array kFaces{1, 5, 3, 6, 2, 4};

  Node& holder = tray.AddChild("Dice");
  // Cancels the tray's scale for the picture but not for the position: a die at 0.2 in the tray
  // stands 0.4 from its middle.
  holder.SetScale(1 / kTrayScale);
  Node& die = look.AddPart(holder, "Weapons/DiceBuster_Die", order::kModule);
  Animator& animator = holder.Add<Animator>();
  auto& dice = holder.Add<Dice>(animator, AddSprite(die, "Weapons/DiceBuster_Pips_1", order::kModule));

  Clip& roll = animator.AddClip("Roll", kTurnSeconds).Loop().AsDefault();
  // Turns the die and not its holder, whose place `CheckUpgrade` sets. The pips hang on the die
  // and rock with it.
  roll.Rotate(die, {{0, -14}, {kTurnSeconds / 2, 14}, {kTurnSeconds, -14}});
  for (size_t i = 0; i < kFaces.size(); ++i) {
    // The faces come at equal steps of about 42 ms, the first at 0.
    roll.Event(kTurnSeconds * i / kFaces.size(), [&dice, face = kFaces[i]] { dice.RollDice(face); });
  }
  return dice;
}

void BuildDiceBuster(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::DiceBuster);
  Node& body = root.AddChild("Body");
  look.AddPart(body, "Weapons/DiceBuster_Pod", order::kGear, Px(0, -4));
  Node& tray = body.AddChild("Tray", Px(0, -26));
  tray.SetScale(kTrayScale);
  Dice& one = AddDice(tray, look);
  root.Add<DiceBuster>(one, AddDice(tray, look));
  // As long as the pause between two missiles, so the pod is back in place for each shot.
  root.Add<Animator>().AddClip("Fire", 0.15f).MoveY(body, {{0, Px(-7)}, {0.15f, 0, Ease::OutQuad}});
}

void BuildMissile(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(16), .listensTo = layer::kTargets});
  root.Add<DiceBusterMissile>();
  root.Add<TrailRenderer>(TrailDef{.seconds = 0.35f, .width = 14, .color = Color::Hex(0x8ff0c8)}, order::kEffect);
  root.Add<UpgradeLook>(E_GearType::DiceBuster).AddPart(root, "Weapons/DiceBuster_Rocket", order::kEffectPicture);
}

void BuildBurst(Node& root) {
  Effect(root, 0.65f)
      .Smoke(3, 1)
      .Flare({.color = Color::Hex(0x5fdd6b), .size = 4.5f, .seconds = 0.25f})
      .Flare({.art = "Weapons/Fireball", .size = 2, .seconds = 0.25f, .additive = false})
      .Particles({.sprites = {Art("Weapons/DiceBuster_Chip")},
                  .burst = 3,
                  .life = {0.5f, 0.65f},
                  .speed = {320, 500},
                  .spread = 110,
                  .gravity = 1500,
                  .spin = {-600, 600},
                  .fadeOut = 0.2f});
}

const Template kDiceBuster{"DiceBuster", BuildDiceBuster};
const Template kMissile{"P_DiceBusterMissile", BuildMissile};
const Template kBurst{"FX_DiceBuster_Ground", BuildBurst};

}  // namespace
}  // namespace velkaro
