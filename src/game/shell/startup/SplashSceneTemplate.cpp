/*
 * Builds the splash scene's node tree and binds the canvas and the loading text into SplashScene,
 * which drives them. The canvas starts hidden; SplashScene turns it on once the logo's sound has
 * had its pause, or when start-up fails.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/startup/RootScene.h"
#include "game/shell/startup/SplashScene.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void BuildSplashScene(Node& root) {
  root.Add<RootScene>();
  auto& splash = root.Add<SplashScene>();
  Ref<Node> logo;
  Ref<Node> rig;

  const auto title = ui::Stack(
      ui::Image("Shell/Earth_Edge").Tiled().Size(1000, 120).Anchor(anchor::kBottom).At(0, 238),
      ui::Image("Shell/Earth").Tiled().Size(1000, 240).Anchor(anchor::kBottom),
      theme::Rays(theme::kOrange, 900).At(0, -40), ui::Image("Shell/Logo").Width(650).At(0, 330).Bind(logo),
      theme::Bob(ui::Image("Shell/Rig").Width(440), 8, 0.5f).At(0, -60).Bind(rig),
      theme::Text(theme::Style::Body).Size(640, 200).Anchor(anchor::kBottom).At(0, 30).Bind(splash.loadingText));
  ui::Canvas().Add(theme::Backdrop()).Add(ui::Element(title).Fill().Hidden().Bind(splash.defaultCanvas)).AddTo(root);

  // The animator runs on real time. The clip lasts 0.35 seconds, as long as its latest key: the
  // fade ends at 0.12, the logo's growth at 0.3 and the rig's slide at 0.35.
  splash.defaultCanvas->Add<Animator>(TimeBase::Real)
      .AddClip("Show", 0.35f)
      .AsDefault()
      .Fade(*splash.defaultCanvas, {{0, 0}, {0.12f, 1}})
      .Scale(*logo, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
      .MoveY(*rig, {{0, 260}, {0.35f, 0, Ease::OutBack}});
}

const Template kSplash{kSplashScene, BuildSplashScene};

}  // namespace
}  // namespace velkaro
