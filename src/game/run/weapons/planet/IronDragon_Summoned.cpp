/*
 * Runs one laser attack, from the opening of the mouth to its closing. AttackStart plays
 * Laser_Start, whose end calls LaserStart; that shows the beam and starts LaserIdle, which burns
 * the target's height every tenth of a second until the time or the targets run out. LaserEnd then
 * narrows the beam and plays Laser_End, whose end calls the summoner's callback. Meanwhile
 * FinalUpdate shifts the figure along with the board and, while the beam is active, fits it to its
 * point of impact.
 */
#include "game/run/weapons/planet/IronDragon_Summoned.h"

#include "game/run/GameManager.h"
#include "game/run/weapons/Targets.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr std::string_view kLaserSound = "sfx_boss_irondragon_laser";
constexpr Color kLaserColor = Color::Hex(0x7df0ff);
constexpr float kLaserSeconds = 4;
constexpr float kTickSeconds = 0.1f;
constexpr float kBeamSwellSeconds = 0.25f;
/// How far to the side of the beam, and above or below the target, a unit is still burnt.
constexpr Vec2 kBandReach{5, 1};

/// Behind the board, which it shoots past.
constexpr int kBodyOrder = order::kProjectile;
constexpr int kBeamOrder = kBodyOrder + 1;
constexpr int kFaceOrder = kBodyOrder + 2;

void AddBody(Node& figure, UpgradeLook& look) {
  constexpr int kSegments = 7;
  for (const float side : {-1.0f, 1.0f}) {
    Node& wing = look.AddPart(figure, "Weapons/IronDragon_Wing", kBodyOrder, Px(side * 44, 96));
    wing.SetScale({side * 1.15f, 1.15f});
    AddLoop(wing, 0.7f).Rotate(wing, {{0, side * 12}, {0.3f, side * -22}, {0.7f, side * 12}});
  }
  // The sine gives each segment its own reach and side: segment 1, next to the head, has sin 0 = 0
  // and hangs still, segment 2 swings about 18.5 px, and segment 5 starts out the opposite way.
  for (int i = kSegments; i > 0; --i) {
    Node& segment = look.AddPart(figure, "Weapons/IronDragon_Neck", kBodyOrder, Px(0, 10 + 54.0f * i));
    const float sway = Px(22) * std::sin(i - 1.0f);
    AddLoop(segment, 1.8f).MoveX(segment, {{0, -sway}, {0.9f, sway}, {1.8f, -sway}});
  }
}

Node& AddImpact(Node& root, UpgradeLook& look) {
  Node& impact = root.AddChild("Impact");
  AddGlow(impact, kLaserColor, 1, kBodyOrder - 1).SetSize({3 * kBandReach.x, 5});
  Node& splash = AddPart(impact, "Weapons/IronDragon_Splash", kFaceOrder);
  // The width jumps from 1 to -1 within a millisecond, so the splash flips to its mirror image
  // without a visible squeeze.
  AddLoop(splash, 0.16f)
      .Squash(splash, {{0, {1, 0.8f}}, {0.079f, {1, 1.1f}}, {0.08f, {-1, 0.8f}}, {0.16f, {-1, 1.1f}}});
  impact.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Streak")},
                                          .colors = {kLaserColor, kWhite},
                                          .rate = 50,
                                          .life = {0.2f, 0.4f},
                                          .area = {120, 0},
                                          .speed = {500, 900},
                                          .spread = 150,
                                          .alignToVelocity = true,
                                          .size = {0.5f, 0.9f}},
                              order::kEffect);
  AddSpin(look.Reveal(Upgrade::B, AddPart(impact, "Weapons/IronDragon_Sight", kFaceOrder)), 120);
  impact.SetActive(false);
  return impact;
}

void BuildDragon(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::IronDragon);
  Node& figure = root.AddChild("Figure");
  // Its eyes show between the depth and the level bar.
  Node& body = figure.AddChild("Body", {0, -2.5f});
  AddBody(body, look);

  Node& head = body.AddChild("Head");
  Node& chin = look.AddPart(head, "Weapons/IronDragon_Chin", kBodyOrder, Px(0, -26));
  Node& charge = AddGlow(head, kLaserColor, 4).node;
  charge.SetLocalY(Px(-66));
  charge.SetActive(false);
  look.AddPart(head, "Weapons/IronDragon_Face", kFaceOrder);
  SpriteRenderer& beam = AddSprite(body, "Weapons/IronDragon_Beam", kBeamOrder, Px(0, -50));
  beam.node.SetActive(false);

  // The impact hangs from the root and not from the figure, so FinalUpdate's shift does not carry
  // it; CheckLaser places it.
  auto& dragon = root.Add<IronDragon_Summoned>(
      IronDragon_Summoned::Parts{.figure = figure, .laserSpr = beam, .laserEff = AddImpact(root, look)});

  constexpr float kGape = Px(-32);
  Animator& animator = root.Add<Animator>();
  animator.AddClip("Laser_Start", 0.5f)
      .MoveY(head, {{0, 0}, {0.35f, Px(20)}, {0.5f, 0, Ease::InQuad}})
      .MoveY(chin, {{0, 0}, {0.4f, kGape}})
      .Active(charge, {{0, true}})
      .Scale(charge, {{0, 0}, {0.5f, 1, Ease::InQuad}})
      .AtEnd(dragon, &IronDragon_Summoned::LaserStart)
      .Then("Laser");
  animator.AddClip("Laser", 0.1f)
      .Loop()
      .MoveY(head, {{0, 0}, {0.05f, Px(4)}, {0.1f, 0}})
      .MoveY(chin, {{0, kGape}})
      .Active(charge, {{0, true}})
      .Flash(beam.node, {{0, 0}, {0.05f, 0.3f}, {0.1f, 0}});
  // The mouth stays open for 0.2 s while the beam narrows. The clip outlasts the 0.25 s of that
  // tween, so the beam is hidden before the callback sends the dragon away.
  animator.AddClip("Laser_End", 0.45f)
      .MoveY(chin, {{0.2f, kGape}, {0.45f, 0, Ease::OutBounce}})
      .AtEnd(dragon, &IronDragon_Summoned::OnAttackComplete);
}

const Template kDragon{std::string(IronDragon_Summoned::kKey), BuildDragon};

}  // namespace

// Taken anew at each enabling, so a dragon that is used again starts with no shift.
void IronDragon_Summoned::OnEnable() { boardYAtSummons = GameManager::Instance().GetBoardY(); }

// The shift comes first because the beam hangs from the figure and CheckLaser reads its height. A
// board at 10 on arrival and at 7 now puts the figure at -3.
void IronDragon_Summoned::FinalUpdate() {
  // The board sinks a third of the screen during one visit, so the figure cranes after it to stay in the picture.
  parts.figure->SetLocalY(GameManager::Instance().GetBoardY() - boardYAtSummons);
  CheckLaser();
}

void IronDragon_Summoned::AttackStart() {
  SoundManager::Instance().PlaySfx("sfx_boss_irondragon_gear_3", 0.5f);
  node.Get<Animator>().Play("Laser_Start");
}

void IronDragon_Summoned::LaserStart() {
  sound = SoundManager::Instance();
  sound->PlaySfx(kLaserSound, 0.25f, 0.5f);
  tween::ScaleX(parts.laserSpr->node, 1, kBeamSwellSeconds).From(0);
  parts.laserSpr->node.SetActive(true);
  parts.laserEff->SetActive(true);
  // Not awaited: the burning goes on by itself, and its first tick comes 0.1 s later.
  LaserIdle();
}

Task<> IronDragon_Summoned::LaserIdle() {
  // The sum falls just short after 40 ticks, so there are 41.
  for (float elapsedAttackTime = 0; elapsedAttackTime < kLaserSeconds; elapsedAttackTime += kTickSeconds) {
    co_await Delay(kTickSeconds);
    const Node* target = LaserTarget();
    if (!target) break;
    Burn(target->Y());
  }
  LaserEnd();
}

void IronDragon_Summoned::Burn(float targetY) const {
  // The reach counts from the centre, so it is doubled to a full size of 10 by 2: with the beam at
  // x 0 and the target at y 3, the band covers x -5 to 5 and y 2 to 4.
  const Rect band = Rect::Around({parts.laserEff->X(), targetY}, kBandReach * 2);
  const BigNumber plain = parent->GetDamage();
  // A skill value of 0.5 makes this 1.5 times the plain damage.
  const BigNumber againstMonsters = plain * (1 + SkillValue(E_SkillType::IronDragon_Upgrade_B));

  for (const Ref<UnitRoot>& unit : EnemiesAndRows()) {
    if (!unit || !unit->node.IsActive() || !band.Contains(unit->node.Position())) continue;
    parent->Hurt(*unit, unit->IsMonster() ? againstMonsters : plain, unit->node.Position());
  }
}

void IronDragon_Summoned::LaserEnd() {
  StopLaserSound();
  tween::ScaleX(parts.laserSpr->node, 0, kBeamSwellSeconds).OnComplete([this] {
    parts.laserSpr->node.SetActive(false);
    parts.laserEff->SetActive(false);
  });
  node.Get<Animator>().Play("Laser_End");
}

void IronDragon_Summoned::StopLaserSound() {
  // Emptying the field first makes a second call do nothing, as when OnDisable follows LaserEnd.
  if (const Ref<SoundManager> playing = std::exchange(sound, {})) playing->StopSfx(kLaserSound, 0.5f);
}

void IronDragon_Summoned::CheckLaser() const {
  SpriteRenderer& beam = *parts.laserSpr;
  if (!beam.node.IsActive()) return;
  parts.laserEff->SetScale(beam.node.Scale().x);

  const std::optional<float> top = LaserImpactY();
  if (!top) return;
  // A beam starting at 8 with its impact at 3 becomes 5 long.
  beam.SetSize({beam.Size().x, beam.node.Y() - *top});
  parts.laserEff->SetPosition({beam.node.X(), *top - 0.1f});
}

void IronDragon_Summoned::OnAttackComplete() {
  if (onAttackComplete) onAttackComplete();
}

}  // namespace velkaro
