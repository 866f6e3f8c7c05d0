/*
 * Builds the drill, sizes it by how far it hangs below its parent, and deals a huge fixed damage
 * to the unit it has run into. The sparks wait for the first contact after each enabling.
 */
#include "game/run/weapons/gears/FiverModeDrill.h"

#include "game/run/RunParts.h"
#include "game/run/UnitRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr int kDamage = 9'999'999;
constexpr float kTipY = Px(-164);

void BuildDrill(Node& root) {
  // The centre sits half the height above the tip, so the lower edge of the box lies on it.
  root.Add<Collider>(ColliderDef{.size = {3, 1}, .offset = {0, kTipY + 0.5f}, .listensTo = layer::kTargets});

  Node& rig = root.AddChild("Rig");
  AddFlipbook(AddSprite(rig, "Run/Drill_Bit_1", order::kGear), "Run/Drill_Bit_", 3, 0.035f);
  AddPart(rig, "Run/Drill_Mount", order::kGear);
  AddLoop(rig, 0.08f).MoveX(rig, {{0, -0.04f}, {0.04f, 0.04f}, {0.08f, -0.04f}});

  Node& sparks = root.AddChild("Sparks", {0, kTipY});
  sparks.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Streak")},
                                          .colors = {Color::Hex(0xffd23f), kWhite},
                                          .rate = 70,
                                          .life = {0.2f, 0.4f},
                                          .speed = {500, 1100},
                                          .spread = 160,
                                          .alignToVelocity = true,
                                          .size = {0.5f, 1},
                                          .local = true},
                              order::kEffect);
  root.Add<FiverModeDrill>(sparks);
}

const Template kDrill{"FeverModeDrill", BuildDrill};

}  // namespace

void FiverModeDrill::OnEnable() {
  collidedTarget = nullptr;
  drillEffects->SetActive(false);
  // Sets the scale now, so the drill does not show up for a frame at the size it last had.
  LateUpdate();
  if (IsInit()) SoundManager::Instance().PlaySfx("sfx_drill");
}

// Full size comes 3 below the parent; y = -1.5 gives 0.5. The floor of 0.05 keeps the scale above
// zero at the parent's height or over it.
void FiverModeDrill::LateUpdate() { node.SetScale(std::clamp(-node.LocalPosition().y / kDepth, 0.05f, 1.0f)); }

void FiverModeDrill::CheckUpdate() {
  // Nothing here turns the sparks off again before the next OnEnable.
  if (collidedTarget) drillEffects->SetActive(true);
}

void FiverModeDrill::Attack() {
  if (UnitRoot* unit = GetCollidedUnit()) unit->ApplyDmg(BigNumber(kDamage));
}

}  // namespace velkaro
