/*
 * Builds the heads of four adventure snakes from one recipe, varied by the pictures' prefix and
 * the colour. `SnakeTemplate` returns a builder that adds the `Snake` component, its rig and a
 * ground-sensing collider to the root, and `AddHead` then hangs the moving parts on that rig's
 * body.
 */
#include "game/run/bosses/BossRig.h"
#include "game/run/bosses/Snake.h"

namespace velkaro {
namespace {

/// More than a segment is thick, so that one coil can be told from the next.
constexpr float kStepHeight = 3.1f;

/// The four heads are put together alike, and drawn facing left.
void AddHead(const BossRig& rig, Color color) {
  // The parts below hang under the turned body, so their offsets and swings follow this quarter
  // turn.
  rig.body.SetLocalRotation(-90);
  Node& crest = rig.Part(rig.body, "Crest", {.at = {34, 30}, .sway = 6, .pulse = 0.05f, .period = 0.9f});
  BossRig::Emitter(crest, {20, 70},
                   {.sprites = {Art("Fx/Spark")},
                    .colors = {color, kWhite},
                    .rate = 10,
                    .life = 0.8f,
                    .area = {110, 70},
                    .gravity = -90,
                    .size = {0.3f, 0.6f},
                    .endSize = 0.1f});
  rig.Part(rig.body, "Boss_Snake/Throat", {.at = {0, -16}});
  rig.Part(rig.body, "Jaw", {.at = {30, -20}, .angle = 11, .sway = 11, .period = 0.6f});
  Node& head = rig.Part(rig.body, "Head", {.sway = -3, .period = 0.6f});
  rig.Eye(head, {.at = {-8, 26}});
  rig.Part(head, "Brow", {.at = {-8, 38}, .sway = 4});
}

Template::Builder SnakeTemplate(std::string art, Color color) {
  return [art = std::move(art), color](Node& root) {
    // A step of 3.1 leaves 0.7 between rows of segments, whose colliders are 2.4 across; the
    // default of 2 would let them overlap.
    root.Add<Snake>(SnakeDef{.art = art, .color = color, .verticalStepHeight = kStepHeight});
    const ColliderDef jaws{.radius = 1.6f, .listensTo = MaskOf(layer::kGround)};
    const BossRig rig(root, {.art = art, .collider = jaws, .color = color, .scale = 1.1f}, [&root] { root.Destroy(); });
    AddHead(rig, color);
  };
}

const Template kPlumedSerpent{"Snake_Adventure_A", SnakeTemplate("Boss_Snake/A_", Color::Hex(0x3fd98a))};
const Template kCrystalWyrm{"Snake_Adventure_B", SnakeTemplate("Boss_Snake/B_", Color::Hex(0x8ff0f5))};
const Template kHornetGrub{"Snake_Adventure_C", SnakeTemplate("Boss_Snake/C_", Color::Hex(0xffe14a))};
const Template kBoneSerpent{"Snake_Adventure_D", SnakeTemplate("Boss_Snake/D_", Color::Hex(0x7dffb0))};

}  // namespace
}  // namespace velkaro
