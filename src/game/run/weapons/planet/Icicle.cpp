/*
 * Builds two looks of one icicle and its shatter effect, and runs the icicle's life. Hang ties it
 * to the board and lets it grow, Drop sets it free, and Move then speeds it up frame by frame.
 * What a touch does depends on that state: a hanging icicle breaks without harm, a falling one
 * hurts the unit.
 */
#include "game/run/weapons/planet/Icicle.h"

#include "engine/render/TrailRenderer.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kHangY = -0.75f;
constexpr float kGrowSeconds = 2;
constexpr float kGravity = 9.8f;
constexpr Color kIce = Color::Hex(0x9ff4ff);

Template::Builder IcicleTemplate(std::string art) {
  // Copies the name, because the builder outlives this call.
  return [art](Node& root) {
    root.Add<Collider>(ColliderDef{.size = {0.4f, 1}, .offset = {0, -0.5f}, .listensTo = layer::kTargets});
    root.Add<Icicle>();
    root.Add<TrailRenderer>(TrailDef{.seconds = 0.12f, .width = 18, .color = kIce.WithAlpha(0.6f)}, order::kProjectile);
    root.Add<UpgradeLook>(E_GearType::IcicleMaker).AddPart(root, art, order::kGear + 1);
  };
}

void BuildShatter(Node& root) {
  Effect(root, 0.55f)
      .Flare({.art = "Fx/Spark", .color = kIce, .size = 1.8f, .additive = false})
      .Particles({.sprites = {Art("Weapons/IcicleMaker_Shard")},
                  .burst = 7,
                  .life = {0.35f, 0.55f},
                  .speed = {220, 460},
                  .spread = 150,
                  .gravity = 1300,
                  .rotation = {0, 360},
                  .spin = {-500, 500},
                  .size = {0.7f, 1.3f}});
}

const Template kIcicle{"P_Icicle", IcicleTemplate("Weapons/IcicleMaker_Icicle")};
const Template kForkedIcicle{"P_Icicle_2", IcicleTemplate("Weapons/IcicleMaker_Icicle_2")};
const Template kShatter{"FX_Icicle_Normal", BuildShatter};

}  // namespace

void Icicle::Hang(float x) {
  spot = x;
  // Clears what an earlier fall may have left, so a reused icicle starts at rest.
  isDrop = false;
  currentSpeed = 0;
  isPiercing = HasSkill(E_SkillType::IcicleMaker_Upgrade_B);
  node.SetParent(GameManager::Instance().GetBoard().node);
  node.SetLocalPosition({x, kHangY});
  node.Get<TrailRenderer>().SetEnabled(false);
  growth = tween::Scale(node, 1, kGrowSeconds).From(0);
}

void Icicle::Drop() {
  // The growth test comes first, so a growing icicle is not marked as dropped and can still fall
  // later. The exchange sets the mark and turns a second call away.
  if (IsGrowing() || std::exchange(isDrop, true)) return;
  // Keeps its world position, or the icicle would jump as it leaves the board.
  node.SetParent(GameManager::Instance().GetObjectArea(), Node::Keep::World);
  node.Get<TrailRenderer>().SetEnabled(true);
}

void Icicle::Move() {
  if (!isDrop) return;
  // The projectile's speed adds to gravity as acceleration: a speed of 5 gives 14.8 units a second
  // after one second.
  currentSpeed += (GetSpeed() + kGravity) * Time::Delta();
  node.TranslateAlongSelf(kDown * (currentSpeed * Time::Delta()));
}

void Icicle::OnTriggerEnter(Collider& other) {
  if (!GameManager::Instance().IsPlaying()) return node.SetActive(false);
  // Once it has collided, further touches do nothing.
  auto* unit = isCollided ? nullptr : other.node.TryGet<UnitRoot>();
  if (!unit) return;
  if (!isDrop) return Colided(true);
  launcher->Hurt(*unit, launcher->GetDamage(), node.Position());
  CheckCollided();
}

void Icicle::Colided(bool withEffect) {
  isCollided = true;
  node.SetActive(false);
  if (!withEffect) return;
  SoundManager::Instance().PlaySfxOneTime("sfx_icicle_hit", 0.75f);
  // Half a unit down is the middle of the collider.
  PlayEffect("FX_Icicle_Normal", node.Position() + kDown / 2);
}

}  // namespace velkaro
