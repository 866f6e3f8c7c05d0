// "PlanetWeapon_01" to "PlanetWeapon_06": each planet weapon at work in a scene of its own, shown before the weapon is
// held. They run on real time, since they stand in popups.

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using enum Ease;
using ui::Element;

// Also the bounds at which effects are cut off, and the width over which the snow falls.
constexpr Vec2 kViewSize{500, 300};
constexpr float kWeaponSize = 190;
// Shared by the glow, the weapon, the bees and the rings, so that they keep one centre when it is
// moved.
constexpr float kWeaponY = 8;

// Sets `local` and `base` over whatever the caller gave, so an effect cannot slip back to game
// time. The definition is taken by value, and the caller's own stays as it was.
Element Particles(ParticleDef def) {
  def.local = true;
  def.base = TimeBase::Real;
  return ui::Stack().With<ParticleEmitter>(def);
}

/// The scene, the weapon on its stand in the middle, and whatever `effects` adds around it.
Element View(std::string_view weapon, Color glow, Element effects) {
  // Layers run from back to front: scene, glow, dock, weapon, effects. The effects fill the whole
  // view, so their centre anchors meet the weapon's, and what flies past 500 x 300 is clipped.
  return ui::Stack(ui::Image(fmt::format("Equipment/View_{}", weapon)).Anchor(anchor::kCenter),
                   theme::Glow(glow.WithAlpha(0.5f), 360).Anchor(anchor::kCenter).At(0, kWeaponY),
                   ui::Image("Equipment/Dock").Scale(0.62f).Anchor(anchor::kCenter).At(0, -96),
                   theme::Bob(ui::Image(fmt::format("Gear/{}", weapon)).Size(kWeaponSize).Name("Weapon"), 8, 2.4f)
                       .Anchor(anchor::kCenter)
                       .At(0, kWeaponY),
                   effects.Fill())
      .Size(kViewSize.x, kViewSize.y)
      .Clipped();
}

/// Plays its clip over and over from the first frame.
Element::Step Looping(float seconds, std::function<void(Clip&, Node&)> tracks) {
  // The returned step runs later, when the node is built, so it owns `tracks` by move instead of
  // pointing at the caller's. As the default clip, "Loop" needs no Play call. For a seamless
  // repeat, the last key of a track has to look like its first, or the jump must happen while the
  // node is faded out.
  return [seconds, tracks = std::move(tracks)](Node& node) {
    Clip& clip = node.Add<Animator>(TimeBase::Real).AddClip("Loop", seconds).Loop().AsDefault();
    tracks(clip, node);
  };
}

Element Bees() {
  constexpr int kBees = 4;
  constexpr float kLap = 3.2f;
  // A stack of no size at the weapon's centre, so that positions inside it are offsets from that
  // centre.
  Element swarm = ui::Stack().Size(0, 0).Anchor(anchor::kCenter).At(0, kWeaponY);
  for (int i = 0; i < kBees; ++i) swarm.Add(ui::Image("Weapons/Hive_Bee").Name(fmt::format("Bee_{}", i)).Scale(1.3f));
  return ui::Stack(swarm.Do(Looping(kLap, [](Clip& clip, Node& node) {
    Node& bees = *node.Children().front();
    for (int i = 0; i < std::ssize(bees.Children()); ++i) {
      Keys<Vec2> path;
      // Eight steps need nine keys, the last falling on the first point again so that a lap
      // closes. The offset i / kBees sets the paths a quarter turn apart: for i = 1 and step 2 the
      // angle is half a turn, which gives (-150, 0). The sine of three times the angle adds a
      // small wobble to the ellipse.
      for (int step = 0; step <= 8; ++step) {
        const float angle = 6.2832f * (static_cast<float>(step) / 8 + static_cast<float>(i) / kBees);
        path.push_back({kLap * static_cast<float>(step) / 8,
                        {150 * std::cos(angle), 70 * std::sin(angle) + 10 * std::sin(3 * angle)},
                        Linear});
      }
      clip.Move(*bees.Children()[i], path);
    }
  })));
}

Element Pulses() {
  // `delay` may be at most 0.6, since the growth takes 1.2 s of a 1.8 s clip. The ring with 0.6
  // fades in at scale 0.5 while it waits, then grows to 3.2 as it fades out, and ends exactly with
  // the clip.
  const auto ring = [](float delay) {
    return ui::Image("Weapons/Shell_Pulse")
        .Scale(0)
        .Anchor(anchor::kCenter)
        .At(0, kWeaponY)
        .Do(Looping(1.8f, [delay](Clip& clip, Node& node) {
          clip.Scale(node, {{0, 0.5f}, {delay, 0.5f}, {delay + 1.2f, 3.2f, OutQuad}, {1.8f, 3.2f}})
              .Fade(node, {{0, 0}, {delay, 0.9f}, {delay + 1.2f, 0}, {1.8f, 0}});
        }));
  };
  // Gravity bends the pearls back: one shot straight up at 160 climbs about 160 * 160 / (2 * 140)
  // = 91 before it turns.
  const auto pearls = Particles({.sprites = {Art("Weapons/Shell_Pearl")},
                                 .rate = 2.5f,
                                 .prewarm = true,
                                 .life = {1.2f, 1.8f},
                                 .area = {40, 10},
                                 .speed = {90, 160},
                                 .direction = 90,
                                 .spread = 100,
                                 .gravity = 140,
                                 .size = {0.5f, 0.8f},
                                 .fadeOut = 0.3f});
  // `pearls` is const, so it is copied into a new Element before it is anchored and placed.
  return ui::Stack(ring(0), ring(0.6f), Element(pearls).Anchor(anchor::kCenter).At(0, 40));
}

Element Embers() {
  // The fastest embers can climb about 300 * 300 / (2 * 420) = 107 from y 70, which takes them
  // past the view's upper edge at 150, where they are clipped.
  return ui::Stack(Particles({.sprites = {Art("Weapons/Volcano_Ember"), Art("Weapons/Volcano_Magma")},
                              .rate = 9,
                              .prewarm = true,
                              .life = {0.9f, 1.5f},
                              .area = {30, 10},
                              .speed = {180, 300},
                              .direction = 90,
                              .spread = 70,
                              .gravity = 420,
                              .spin = {-180, 180},
                              .size = {0.4f, 0.9f},
                              .endSize = 0.5f,
                              .fadeOut = 0.3f})
                       .Anchor(anchor::kCenter)
                       .At(0, 70));
}

Element Icicles() {
  // `delay` is the moment the icicle lets go. With 0.7 it fades in while hanging at 60, drops to
  // -70 by 1.2 s, speeding up on the way, and is gone by 1.3 s. The jump back to the top is
  // hidden, as the opacity is 0 at both ends of the clip.
  const auto icicle = [](float x, float delay) {
    return ui::Image("Weapons/IcicleMaker_Icicle")
        .Anchor(anchor::kCenter)
        .At(x, -40)
        .Do(Looping(1.6f, [delay](Clip& clip, Node& node) {
          clip.MoveY(node, {{0, 60}, {delay, 60}, {delay + 0.5f, -70, InQuad}, {1.6f, -70}})
              .Fade(node, {{0, 0}, {delay, 1}, {delay + 0.45f, 1}, {delay + 0.6f, 0}, {1.6f, 0}});
        }));
  };
  // Flakes start along the top edge and live 2 to 3 s at 30 to 60 a second, so they drift some 60
  // to 180 down and fade before they reach the lower edge of the 300 high view.
  const auto snow = Particles({.sprites = {Art("Fx/Dot")},
                               .colors = {kWhite},
                               .rate = 14,
                               .prewarm = true,
                               .life = {2, 3},
                               .area = {kViewSize.x, 20},
                               .speed = {30, 60},
                               .direction = 270,
                               .spread = 30,
                               .size = {0.1f, 0.25f},
                               .fadeIn = 0.2f,
                               .fadeOut = 0.2f});
  return ui::Stack(Element(snow).Anchor(anchor::kTop), icicle(-150, 0), icicle(150, 0.7f), icicle(-190, 1.1f));
}

Element Puffs() {
  // With no gravity the puffs just drift and swell. At 3 a second and 1.6 to 2.2 s of life, about
  // five or six are in the air at once.
  return ui::Stack(Particles({.sprites = {Art("Weapons/GasGun_Puff")},
                              .colors = {Color::Hex(0xc8ff6b), Color::Hex(0x9dff6b)},
                              .rate = 3,
                              .prewarm = true,
                              .life = {1.6f, 2.2f},
                              .area = {60, 20},
                              .speed = {40, 70},
                              .direction = 90,
                              .spread = 120,
                              .spin = {-40, 40},
                              .size = {0.4f, 0.7f},
                              .endSize = 2,
                              .fadeIn = 0.2f,
                              .fadeOut = 0.5f})
                       .Anchor(anchor::kCenter)
                       .At(0, 50));
}

Element Clockwork() {
  const auto beam =
      ui::Image("Weapons/IronDragon_Beam")
          .Anchor(anchor::kCenter, {0.5f, 1})
          .At(0, -30)
          .Do(Looping(2.4f, [](Clip& clip, Node& node) {
            // Dark for the first 1.4 s, then the beam flares up within 0.15 s while it widens from
            // 0.2 to 1.1, and has faded out when the clip ends. The width can jump back unseen.
            clip.Fade(node, {{0, 0}, {1.4f, 0}, {1.55f, 0.95f}, {2.1f, 0.8f}, {2.4f, 0}})
                .Squash(node, {{0, {0.2f, 1}}, {1.4f, {0.2f, 1}}, {1.6f, {1.1f, 1}, OutBack}, {2.4f, {0.6f, 1}}});
          }));
  return ui::Stack(
      beam, theme::Spin(ui::Image("Weapons/IronDragon_Clock").Scale(1.6f), 6).Anchor(anchor::kTopRight).At(-70, -60),
      theme::Spin(ui::Image("Weapons/IronDragon_Clock"), -4).Anchor(anchor::kTopLeft).At(60, -70));
}

// `weapon` names two pictures, "Equipment/View_..." and "Gear/...", so a new weapon needs both
// under the same name.
void Build(Node& root, std::string_view weapon, Color glow, Element effects) {
  View(weapon, glow, std::move(effects)).Into(root);
}

// The effects are made inside the lambdas, so a view gets fresh ones each time it is built.
const Template kViews[] = {
    {"PlanetWeapon_01", [](Node& root) { Build(root, "Hive", theme::kGold, Bees()); }},
    {"PlanetWeapon_02", [](Node& root) { Build(root, "Shell", theme::kBlue, Pulses()); }},
    {"PlanetWeapon_03", [](Node& root) { Build(root, "Volcano", theme::kOrange, Embers()); }},
    {"PlanetWeapon_04", [](Node& root) { Build(root, "IcicleMaker", Color::Hex(0xbfe9ff), Icicles()); }},
    {"PlanetWeapon_05", [](Node& root) { Build(root, "GasGun", theme::kGreen, Puffs()); }},
    {"PlanetWeapon_06", [](Node& root) { Build(root, "IronDragon", theme::kRed, Clockwork()); }},
};

}  // namespace
}  // namespace velkaro
