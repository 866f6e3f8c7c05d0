/*
 * Shows a rocket flying into a galaxy as a full-screen transition, then hands control back to
 * whoever opened it. The builder lays out the scene and starts one clip that moves the rocket and
 * scales the galaxy. The clip's end calls MoveDone, which fades the page out and then runs the
 * close callback. Three seconds of flight and one of fading make about four in all, on real time,
 * so a paused game does not hold it up.
 */
#include "game/lobby/GalaxyLoadingPopup.h"

#include "engine/render/ParticleEmitter.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

// The flight's keys at 0.8 and 2 seconds are fixed, so this has to stay above 2.
constexpr float kFlightSeconds = 3;
constexpr float kFadeOutSeconds = 1;
// Both the galaxy's place and the end of the rocket's path, so that the two meet.
constexpr float kGalaxyY = 240;

ParticleDef PassingStars() {
  return {.sprites = {Art("Lobby/Warp_Streak")},
          .colors = {kWhite, theme::kBlue, theme::kLilac, theme::kGold},
          .rate = 110,
          .prewarm = true,
          .life = {0.5f, 0.9f},
          .area = {960, 2200},
          .speed = {900, 2000},
          .direction = -90,
          .spread = 0,
          .alignToVelocity = true,
          .size = {0.4f, 1.4f},
          .fadeIn = 0.2f,
          .base = TimeBase::Real};
}

ParticleDef Exhaust() {
  return {.sprites = {Art("Fx/Puff")},
          .colors = {theme::kGold, theme::kOrange, kWhite},
          .rate = 50,
          .life = {0.4f, 0.7f},
          .area = {70, 0},
          .speed = {500, 800},
          .direction = -90,
          .spread = 16,
          .spin = {-200, 200},
          .size = {0.6f, 1},
          .endSize = 0.2f,
          .base = TimeBase::Real};
}

void BuildGalaxyLoadingPopup(Node& root) {
  auto& popup = root.Add<GalaxyLoadingPopup>();
  // Filled by Bind while the page is built, so they can be dereferenced only after Overlay has
  // made it.
  Ref<Node> galaxy, rig;
  const auto page = ui::Gradient(Color::Hex(0x120b2b), theme::kSkyBottom)
                        .Fill()
                        .Add(ui::Stack().With<ParticleEmitter>(PassingStars()))
                        .Add(ui::Stack(theme::Rays(theme::kViolet, 1500).Anchor(anchor::kCenter),
                                       theme::Spin(ui::Image("Lobby/Galaxy").Size(520), 9))
                                 .At(0, kGalaxyY)
                                 .Bind(galaxy))
                        .Add(ui::Stack(ui::Stack().At(0, -150).With<ParticleEmitter>(Exhaust()),
                                       theme::Pulse(ui::Image("Lobby/Rocket_Flame"), 0.2f, 0.12f).At(0, -200),
                                       theme::Sway(ui::Image("Lobby/Rocket"), 2, 0.5f))
                                 .Bind(rig))
                        .Add(theme::Ribbon(Term("Page/GalaxyLoading_Title")).Anchor(anchor::kTop).At(0, -50));
  const theme::PopupParts parts = theme::Overlay(root, page, {.motion = theme::OverlayOptions::Motion::Fade, .dim = 0});
  // The rocket rises from below the screen to -200, drifts back to -250 until second 2, then
  // climbs to the galaxy while shrinking to nothing. The galaxy grows from 0.6 to 1.4 throughout,
  // which reads as approach.
  parts.window.Add<Animator>(TimeBase::Real)
      .AddClip("Move", kFlightSeconds)
      .AsDefault()
      .MoveY(*rig, {{0, -1100}, {0.8f, -200, Ease::OutCubic}, {2, -250}, {kFlightSeconds, kGalaxyY, Ease::InOutCubic}})
      .Scale(*rig, {{2, 1}, {kFlightSeconds, 0, Ease::InQuad}})
      .Scale(*galaxy, {{0, 0.6f}, {kFlightSeconds, 1.4f, Ease::InQuad}})
      .AtEnd(popup, &GalaxyLoadingPopup::MoveDone);
}

const Template kGalaxyLoading{"PageGalaxyLoading", BuildGalaxyLoadingPopup};

}  // namespace

void GalaxyLoadingPopup::Start() {
  RootPopup::Start();
  SoundManager::Instance().PlaySfx("sfx_move_next_galaxy");
}

void GalaxyLoadingPopup::MoveDone() {
  tween::Fade(node, 0, kFadeOutSeconds).Unscaled().OnComplete([this] {
    // The popup's own closing is finished first, and the callback, which may be unset, comes last.
    HideAnimDone();
    if (closeCallback) closeCallback();
  });
}

}  // namespace velkaro
