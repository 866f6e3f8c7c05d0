/*
 * Builds the lobby's scenery: a sky with stars, glints, the colours of the planets' air and an
 * animated miner. Its emitters all go through Particles, which gives them the same space and
 * clock. The miner runs on two nested animators: the hub's patrol turns the whole figure around
 * the planet's centre, and its events switch the figure's own clip between digging and walking.
 * The animators find their nodes by name, so the names set in Miner must match those looked up
 * here.
 */
#include "game/lobby/LobbyParts.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/SafeArea.h"
#include "game/widgets/Theme.h"

namespace velkaro::lobby {
namespace {

// Stars are born over this whole area whatever the real size of the canvas, so a larger canvas
// would have bare edges.
constexpr Vec2 kLargestCanvas{960, 1760};

// Local particles move along with their node, and real time keeps them going when the game's clock
// is slowed or stopped. Both settings overwrite whatever the caller put in the definition.
ui::Element Particles(ParticleDef def) {
  def.local = true;
  def.base = TimeBase::Real;
  return ui::Stack().With<ParticleEmitter>(def);
}

// The number of stars alive is about the rate times the mean life: 22 a second living 5 to 10
// seconds make some 165. Prewarming fills the sky from the first frame; without it the stars would
// take seconds to gather.
ui::Element Stars(const char* art, float perSecond, Between life, Between size, Between speed) {
  return Particles({.sprites = {Art(art)},
                    .colors = {kWhite, kWhite, theme::kLilac, Color::Hex(0xbfe9ff), Color::Hex(0xffe9a8)},
                    .rate = perSecond,
                    .prewarm = true,
                    .life = life,
                    .area = kLargestCanvas,
                    .speed = speed,
                    .direction = 200,
                    .spread = 0,
                    .size = size,
                    .fadeIn = 0.4f,
                    .fadeOut = 0.4f});
}

// One streak comes about every 3.3 seconds. At 700 to 900 units a second for 0.8 seconds, it
// crosses 560 to 720 units.
ui::Element ShootingStars() {
  return Particles({.sprites = {Art("Fx/Streak")},
                    .rate = 0.3f,
                    .life = 0.8f,
                    .area = {720, 700},
                    .speed = {700, 900},
                    .direction = 208,
                    .spread = 14,
                    .alignToVelocity = true,
                    .size = {0.9f, 1.5f},
                    .endSize = 0.5f,
                    .fadeIn = 0.25f})
      .At(200, 360);
}

/// A picture whose own origin lies on the centre of its parent.
ui::Element Part(std::string name, std::string_view art) {
  const Sprite sprite = Art(art);
  return ui::Image(sprite).Name(std::move(name)).Anchor(anchor::kCenter, sprite.Pivot());
}

// Needs the nodes Body, Pick, Sparks, FrontFoot and BackFoot under the figure, since the results
// of Find are used unchecked. Every track ends on the value it began with, so the loops have no
// jump.
void AnimateFigure(Node& figure) {
  Node& body = *figure.Find("Body");
  Node& pick = *figure.Find("Pick");
  auto& sparks = figure.Find("Sparks")->Get<ParticleEmitter>();
  auto& animator = figure.Add<Animator>();
  // The pick swings back until 0.34 s, then strikes from -15 to 88 degrees within a tenth of a
  // second. The sparks are timed to the end of that stroke, so move both together.
  animator.AddClip("Dig", 0.6f)
      .Loop()
      .Rotate(pick, {{0, 75}, {0.34f, -15}, {0.44f, 88, Ease::InQuad}, {0.6f, 75}})
      .Rotate(body, {{0, 10}, {0.34f, -12}, {0.44f, 16, Ease::InQuad}, {0.6f, 10}})
      .Event(0.44f, [&sparks] { sparks.Emit(4); });
  // One foot slides along the ground while the other is lifted past it, and they swap roles at 0.2
  // s. The body rises once in each half, at 0.1 and 0.3 s.
  animator.AddClip("Walk", 0.4f)
      .Loop()
      .MoveY(body, {{0, 0}, {0.1f, 5}, {0.2f, 0}, {0.3f, 5}, {0.4f, 0}})
      .Rotate(body, {{0, 5}, {0.2f, -4}, {0.4f, 5}})
      .Move(*figure.Find("FrontFoot"), {{0, {-5, 0}}, {0.2f, {12, 0}}, {0.3f, {4, 6}}, {0.4f, {-5, 0}}})
      .Move(*figure.Find("BackFoot"), {{0, {5, 0}}, {0.1f, {-4, 6}}, {0.2f, {-12, 0}}, {0.4f, {5, 0}}});
}

void AnimatePatrol(Node& hub) {
  constexpr float kNear = -24, kFar = -62;
  Node& figure = *hub.Find("Figure");
  const auto act = [&figure](const char* clip, float facing) {
    return [&figure, clip, facing] {
      // The width is taken from the height, which is never mirrored, so repeated turns neither
      // flip the wrong way nor change the size: at a height of 0.8, facing -1 gives a width of
      // -0.8.
      figure.SetScale({facing * figure.Scale().y, figure.Scale().y});
      figure.Get<Animator>().Play(clip);
    };
  };
  // Ten seconds a round: dig at -24 degrees until 3.6, walk to -62 by 5.6, dig there until 8, walk
  // back by 10. The events share these times with the rotation keys, so a change to one needs the
  // other.
  hub.Add<Animator>()
      .AddClip("Patrol", 10)
      .Loop()
      .AsDefault()
      .Rotate(hub, {{0, kNear}, {3.6f, kNear}, {5.6f, kFar}, {8, kFar}, {10, kNear}})
      .Event(0, act("Dig", 1))
      .Event(3.6f, act("Walk", -1))
      .Event(5.6f, act("Dig", -1))
      .Event(8, act("Walk", 1));
}

}  // namespace

ui::Element Sky() {
  const auto cloud = [](uint32_t rgb, float size) { return theme::Glow(Color::Hex(rgb, 0.22f), size); };
  return ui::Gradient(theme::kSkyTop, theme::kSkyBottom)
      .Name("Sky")
      .Fill()
      .Add(theme::Pulse(cloud(0x4c7dff, 820), 0.15f, 11).Anchor({0.05f, 0.8f}, anchor::kCenter))
      .Add(theme::Pulse(cloud(0xff5fb8, 900), 0.15f, 14).Anchor({1, 0.3f}, anchor::kCenter))
      .Add(Stars("Fx/Dot", 22, {5, 10}, {0.07f, 0.18f}, {2, 6}))
      .Add(Stars("Fx/Spark", 7, {2, 4}, {0.25f, 0.55f}, {6, 10}))
      .Add(ShootingStars())
      .Add(theme::Bob(ui::Image("Lobby/Far_Ringed"), 6, 7).Anchor({0.11f, 0.76f}, anchor::kCenter))
      .Add(theme::Bob(ui::Image("Lobby/Far_Moon"), 5, 9).Anchor({0.9f, 0.45f}, anchor::kCenter));
}

ui::Element SafePanel() {
  return ui::Stack().Name("SafeArea").Fill().Do([](Node& node) { node.Add<SafeArea>().ConformY = true; });
}

ui::Element Glints(Vec2 area, float perSecond) {
  return Particles({.sprites = {Art("UI/Sparkle")},
                    .colors = {kWhite, theme::kGold},
                    .rate = perSecond,
                    .prewarm = true,
                    .life = {0.6f, 1},
                    .area = area,
                    .size = {0.35f, 0.7f},
                    .fadeIn = 0.4f});
}

ui::Element Miner(float planetRadius) {
  // No rate is set here: the digging clip asks for four sparks at each stroke.
  const auto sparks = Particles({.sprites = {Art("Fx/Spark"), Art("Fx/Chip")},
                                 .colors = {theme::kGold, kWhite},
                                 .life = {0.3f, 0.5f},
                                 .speed = {110, 220},
                                 .direction = 105,
                                 .spread = 90,
                                 .gravity = 600,
                                 .size = {0.25f, 0.45f}});
  const auto body = ui::Stack(Part("Pick", "Run/Worker_Pick").At(-22, 12), Part("Face", "Run/Worker_Body"));
  const auto figure =
      ui::Stack(Part("FrontFoot", "Run/Worker_Foot").At(-8, 3), Part("BackFoot", "Run/Worker_Foot").At(9, 3),
                ui::Element(body).Name("Body").At(0, 9), ui::Element(sparks).Name("Sparks").At(-56, -4));
  // The figure stands one planet radius above the hub's centre, so turning the hub carries it
  // along the rim with its feet towards the planet.
  return ui::Stack(ui::Element(figure).Name("Figure").At(0, planetRadius).Do(AnimateFigure))
      .Name("Miner")
      .Do(AnimatePatrol);
}

Color Atmosphere(int stage) {
  constexpr std::array<uint32_t, 6> kColors{0xff9a5a, 0x6fe87a, 0x8fdcff, 0xff9ad5, 0xff5a3c, 0x4fe0cf};
  // Stages count from 1, so stage 1 takes the first colour; 0 or 7 makes at() throw.
  return Color::Hex(kColors.at(stage - 1));
}

}  // namespace velkaro::lobby
