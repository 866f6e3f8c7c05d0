/*
 * Flies a drone in along a random curve, lets it hover by the board and burns the current laser
 * target for a set time per attack. AfterInit works out the four points of the curve, OnMounted
 * puts the drone on the first, and CheckUpdate follows the curve until isSpawning falls; only then
 * do hovering, beam fitting and attacks begin. Attack opens the beam and starts a coroutine that
 * deals damage in ticks and closes the beam at its end. The builder makes the laser, its sprite
 * and its impact first, because the component holds references to all three.
 */
#include "base/Random.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/weapons/GearRoot.h"
#include "game/run/weapons/Targets.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr float kHoverHeight = 4;
/// The level bar would hide a drone drawn right at its place.
constexpr Vec2 kBelowLevelBar{0, -0.5f};
constexpr float kBeamWidth = 0.5f;
// Each tick deals the full GetDamage, so halving this would about double the damage of an attack.
constexpr float kBeamTick = 0.1f;
constexpr float kBeamFade = 0.25f;

/// Swoops in from below, hovers over the board, and burns whatever is the run's target with a beam.
class Drone final : public GearRoot {
 public:
  /// `laser` is switched on for an attack, and holds the beam and its impact.
  Drone(Node& laser, SpriteRenderer& laserSpr, Node& laserEff) : laser(laser), laserSpr(laserSpr), laserEff(laserEff) {}

  // Needs the points from AfterInit, since the drone starts on the first of them.
  void OnMounted() override {
    node.SetParent(GameManager::Instance().GetObjectArea());
    node.SetPosition(point.front());
    SoundManager::Instance().PlaySfx("sfx_drone_reveal");
  }

  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(Drone_Reduce_Delay) + SkillValue(Drone_Upgrade_B) + DiggerBonus(Drone_Upgrade_A).value_or(0));
  }

 private:
  void AfterInit() override {
    GearRoot::AfterInit();
    const Board& board = GameManager::Instance().GetBoard();
    const int earlier = board.GetGearCount(E_GearType::Drone);
    // Drones alternate right and left, and each further pair stands a tenth nearer the middle:
    // counts of 0, 1, 2 and 3 give x offsets of 4, -4, 3.6 and -3.6.
    const float side = earlier % 2 == 1 ? -4 : 4;
    const int pair = earlier / 2;
    const Vec2 start = board.node.Position() + kDown * 16;
    const Vec2 hoverSpot = board.node.Position() + Vec2{side * (1 - 0.1f * pair), kHoverHeight};
    point = {start, PointSetting(start), PointSetting(hoverSpot), hoverSpot};
  }

  // Draws a separate angle for each axis, so the point can fall anywhere in a square reaching 4.5
  // to each side of the origin, not just on a circle. Angles of 0 for x and 90 for y give the
  // corner (4.5, 4.5).
  static Vec2 PointSetting(Vec2 origin) {
    return origin + Vec2{Vec2::FromAngle(Random::Range(0, 360)).x, Vec2::FromAngle(Random::Range(0, 360)).y} * 4.5f;
  }

  void CheckUpdate() override {
    if (isSpawning) return Move();
    AdjustPosY();
    CheckLaser();
  }

  // At 0.85 a second the way in takes about 1.18 seconds.
  void Move() {
    if (elapsedSpawnTime > 1) {
      isSpawning = false;
      // Leaves 0.75 of the delay to run, so the first attack follows soon after the arrival
      // instead of after a full wait.
      elapsedAttackDelayTime = attackDelay - 0.75f;
    } else {
      elapsedSpawnTime += 0.85f * Time::Delta();
      DrawTrajectory();
    }
  }

  /// It flies head first, and rights itself as it arrives.
  void DrawTrajectory() {
    const Vec2 next = FourPointBezier(elapsedSpawnTime);
    // Must be worked out before the node moves, as it is the direction from the present place to
    // the next. Flying straight up gives -90 + 90 = 0, an upright drone.
    const float heading = DeltaAngle(0, (node.Position() - next).Angle() + 90);
    const float t = Clamp01(elapsedSpawnTime);
    node.SetPosition(next);
    // The smoothstep factor falls from 1 to 0: the full heading at the start, half of it at t =
    // 0.5, none on arrival.
    node.SetRotation(heading * (1 - t * t * (3 - 2 * t)));
  }

  Vec2 FourPointBezier(float t) const {
    const float u = 1 - t;
    return u * u * u * point[0] + 3 * t * u * u * point[1] + 3 * t * t * u * point[2] + t * t * t * point[3];
  }

  void AdjustPosY() {
    // Closes a share of the gap each frame, 4% for a step of 0.02 seconds, so the drone trails a
    // moving board softly.
    node.SetY(Lerp(node.Y(), GameManager::Instance().GetBoardY() + kHoverHeight, 2 * Time::Delta()));
  }

  void CheckLaser() {
    const std::optional<float> top = laser->IsActive() ? LaserImpactY() : std::nullopt;
    if (!top) return;
    // A target above the laser would give a negative length, so that is cut to 0. A laser at 5 and
    // an impact at 2 make a beam 3 long.
    laserSpr->SetSize({kBeamWidth, std::max(0.0f, laser->Y() - *top)});
    laserEff->SetY(*top - 0.1f);
  }

  void Attack() override {
    if (isSpawning) return;
    // A fade-out left from the last attack would fight over the scale and then switch the new beam
    // off.
    beamFade.Kill();
    beamFade = tween::ScaleX(*laser, 1, kBeamFade).From(0);
    laser->SetActive(true);
    // Fits the beam at once instead of on the next update. It does nothing while the laser is
    // inactive, so it has to follow SetActive.
    CheckLaser();
    elapsedAttackTime = 0;
    StartAttack();
    SoundManager::Instance().PlaySfx("sfx_drone_laser", 0.5f);
  }

  /// A beam that begins before the last has ended ticks beside it, and both count the same time.
  Task<> StartAttack() {
    // Waits first, so damage starts 0.1 seconds in; a duration of 0.25 would give three ticks. The
    // target is looked up anew each time, so the beam can pass to another, and no raw pointer is
    // kept across a wait.
    do {
      co_await Delay(kBeamTick);
      elapsedAttackTime += kBeamTick;
      Node* target = LaserTarget();
      if (!target) break;
      Hurt(target->Get<UnitRoot>(), GetDamage(), {node.X(), target->Y()});
    } while (elapsedAttackTime < Balancing::GetDroneAttackDuration());
    EndAttack();
  }

  void EndAttack() {
    SoundManager::Instance().StopSfx("sfx_drone_laser", 0.5f);
    beamFade.Kill();
    // The laser stays active until it has narrowed to nothing, so CheckLaser keeps fitting it
    // during the fade.
    beamFade = tween::ScaleX(*laser, 0, kBeamFade).OnComplete([this] { laser->SetActive(false); });
  }

  Ref<Node> laser;
  Ref<SpriteRenderer> laserSpr;
  Ref<Node> laserEff;
  Tween beamFade;
  /// The control points of the way in.
  std::array<Vec2, 4> point;
  bool isSpawning = true;
  float elapsedSpawnTime = 0;
  float elapsedAttackTime = 0;
};

void AddRotors(Node& parent, float x, float y) {
  for (const float side : {-1.0f, 1.0f}) {
    Node& rotor = AddPart(parent, "Weapons/Drone_Rotor", order::kModule, Px(side * x, y));
    AddLoop(rotor, 0.14f).Squash(rotor, {{0, {1, 1}}, {0.07f, {0.6f, 1}}, {0.14f, {1, 1}}});
  }
}

Node& AddImpact(Node& laser, UpgradeLook& look) {
  Node& impact = laser.AddChild("Impact");
  SpriteRenderer& glow = AddGlow(impact, Color::Hex(0x7df0ff), 3.2f);
  Node& burst = AddPart(impact, "Fx/Burst", order::kEffect);
  AddLoop(burst, 0.15f).Scale(burst, {{0, 0.35f}, {0.07f, 0.55f}, {0.15f, 0.35f}}).Rotate(burst, {{0, 0}, {0.15f, 90}});
  auto& sparks = impact.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Streak")},
                                                         .colors = {Color::Hex(0x7df0ff), kWhite},
                                                         .rate = 35,
                                                         .life = {0.2f, 0.35f},
                                                         .speed = {250, 480},
                                                         .spread = 140,
                                                         .gravity = 900,
                                                         .alignToVelocity = true,
                                                         .size = {0.25f, 0.45f}},
                                             order::kEffect);
  look.On(Upgrade::A, [&glow, &sparks] {
    glow.color = Color::Hex(0xff4060);
    glow.SetSize(Vec2::All(4.2f));
    sparks.def.colors = {Color::Hex(0xff6078), Color::Hex(0xfff2a8)};
  });
  return impact;
}

void BuildDrone(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Drone);
  // Hangs on the root, not on the hull, so the hull's bobbing does not shake the beam.
  Node& laser = root.AddChild("Laser", kBelowLevelBar + Px(0, -38));
  laser.SetActive(false);
  SpriteRenderer& beam = look.AddSprite(laser, "Weapons/Drone_Beam", order::kProjectile);
  beam.style.mode = DrawMode::Tiled;
  AddLoop(beam.node, 0.12f).Value({{0, 1}, {0.12f, 0, Ease::Linear}}, [&beam](float y) { beam.style.scroll.y = y; });
  AddGlow(laser, kWhite, 1.3f);

  Node& hull = root.AddChild("Hull", kBelowLevelBar);
  AddLoop(hull, 1.6f).MoveY(hull, {{0, -0.1f}, {0.8f, 0.1f}, {1.6f, -0.1f}});
  // These rotors are children of the outriggers, so they are revealed together with them.
  AddRotors(look.Reveal(Upgrade::B, AddPart(hull, "Weapons/Drone_Outriggers", order::kModule)), 46, -24);
  look.AddPart(hull, "Weapons/Drone_Body", order::kModule);
  look.Reveal(Upgrade::A, AddPart(hull, "Weapons/Drone_Lens", order::kModule));
  AddRotors(hull, 38, 35);
  root.Add<Drone>(laser, beam, AddImpact(laser, look));
}

const Template kDrone{"Drone", BuildDrone};

}  // namespace
}  // namespace velkaro
