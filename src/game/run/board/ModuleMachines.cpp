// The centre machines of the board modules. Each is one picture and one moving part.

#include "game/run/RunParts.h"
#include "game/run/board/BoardMachine.h"

namespace velkaro {
namespace {

enum class Motion { Sway, Spin, Flicker };

struct MachineDef {
  Motion motion;
  /// In reference pixels from the machine's foot, as is the next.
  Vec2 partPosition;
  /// Where its motes rise from: smoke, sparks, fireflies.
  Vec2 vent;
  // A view, so the text has to outlive the template; the literals in `kMachines` do.
  std::string_view mote;
  Color moteColor;
};

// Where the robot factory and the balloon attach, measured from the foot.
constexpr float kRoofHeight = Px(120);

// The swaying and flickering loops end on the pose they begin with and so repeat without a jump.
void Animate(Node& part, Motion motion) {
  switch (motion) {
    case Motion::Sway:
      AddLoop(part, 1.6f).Rotate(part, {{0, -9}, {0.8f, 9}, {1.6f, -9}});
      return;
    case Motion::Spin:
      return AddSpin(part, -160);
    case Motion::Flicker:
      AddLoop(part, 0.3f).Squash(part, {{0, {1, 1}}, {0.15f, {0.85f, 1.25f}}, {0.3f, {1, 1}}});
      return;
  }
}

Template MachineTemplate(const std::string& key, const MachineDef& def) {
  // The builder outlives the `key` and `def` passed in, so it holds copies of its own.
  return {key, [art = "Modules/" + key, def](Node& root) {
            Node& body = AddPart(root, art, order::kMachine);
            AddEngineHum(body);
            // Each key takes two pictures: "Machine_Gun" needs "Modules/Machine_Gun" and
            // "Modules/Machine_Gun_Moving". The part hangs on the body and throbs with it.
            Animate(AddPart(body, art + "_Moving", order::kMachine, def.partPosition * Px(1)), def.motion);
            // The vent hangs on the root, so the motes rise from a point that the throb does not
            // move.
            root.AddChild("Vent", def.vent * Px(1))
                .Add<ParticleEmitter>(ParticleDef{.sprites = {Art(def.mote)},
                                                  .colors = {def.moteColor},
                                                  .rate = 3,
                                                  .life = 1,
                                                  .radius = {0, 10},
                                                  .speed = {30, 60},
                                                  .spread = 90,
                                                  .rotation = {0, 360},
                                                  .size = {0.25f, 0.4f},
                                                  .fadeIn = 0.2f},
                                      order::kEffect);
            // `Board::PlaceGear` asks the centre machine for this component, so a module's machine
            // has to have it as well.
            root.Add<BoardMachine>(kRoofHeight);
          }};
}

// The keys are template names of the kind `Board::ReplaceMachine` instantiates. Of the two
// positions the part's comes first and the vent's second; swapped, they would still compile.
const Template kMachines[] = {
    MachineTemplate("Machine_Gun", {Motion::Sway, {-46, 92}, {86, 62}, "Fx/Puff", kWhite.WithAlpha(0.5f)}),
    MachineTemplate("Machine_Flamer", {Motion::Flicker, {68, 124}, {68, 156}, "Fx/Dot", Color::Hex(0xff8a3d)}),
    MachineTemplate("Machine_Electro", {Motion::Spin, {0, 45}, {69, 98}, "Fx/Spark", Color::Hex(0x7df0ff)}),
    MachineTemplate("Machine_Speaker", {Motion::Spin, {0, 75}, {72, 58}, "Fx/Star", Color::Hex(0xff7ad9)}),
    MachineTemplate("Machine_Forest", {Motion::Sway, {72, 98}, {-64, 40}, "Fx/Spark", Color::Hex(0xfff2a8)}),
    MachineTemplate("Machine_Magic", {Motion::Sway, {74, 64}, {58, 126}, "Fx/Puff", Color::Hex(0xb6e84a)}),
    MachineTemplate("Machine_Heaven", {Motion::Spin, {0, 47}, {-40, 112}, "Fx/Spark", Color::Hex(0xffd23f)}),
};

}  // namespace
}  // namespace velkaro
