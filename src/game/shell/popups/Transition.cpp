#include "game/shell/popups/Transition.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void Transition::Show() {
  node.SetActive(true);
  node.Get<Animator>().Play("Show");
  SoundManager::Instance().PlaySfx("sfx_whoosh");
}

void Transition::Hide() {
  node.SetActive(true);
  node.Get<Animator>().Play("Hide");
}

void Transition::FadeInDone() {
  const Action done = std::exchange(fadeInDone, {});
  if (done && !Attempt("Changing the scene", done)) PopupManager::Instance().HideTransition();
}

void Transition::FadeOutDone() {
  // Off first, so that the action may start the next transition.
  node.SetActive(false);
  if (const Action done = std::exchange(fadeOutDone, {})) done();
}

namespace {

constexpr float kSeconds = 0.4f;

/// A bank of earth rises over the screen, and goes on rising to uncover it, as if the rig had dug through it.
void BuildTransition(Node& root) {
  auto& transition = root.Add<Transition>();
  Ref<Node> earth;
  Ref<Node> miner;
  const auto edge = [](Vec2 side, float degrees) {
    return ui::Image("Shell/Earth_Edge").Tiled().Anchor(side, anchor::kBottom).Size(1000, 120).Rotate(degrees);
  };
  ui::Canvas(PopupManager::kTransitionOrder)
      .Add(ui::Blocker())
      .Add(ui::Stack(edge(anchor::kTop, 0).At(0, -2), edge(anchor::kBottom, 180).At(0, 2),
                     ui::Image("Shell/Earth").Tiled().Fill(), theme::Glow(theme::kOrange.WithAlpha(0.45f), 560),
                     theme::Bob(ui::Image("Shell/Rig").Width(260), 6, 0.18f).Bind(miner))
               .Fill()
               .Bind(earth))
      .Into(root);

  // In screen heights, since the canvas grows with the window.
  const auto slide = [earth](float share) { earth->SetLocalY(share * (earth->GetRect()->Size().y + 120)); };
  auto& animator = root.Add<Animator>(TimeBase::Real);
  animator.AddClip("Show", kSeconds)
      .Value({{0, -1}, {kSeconds, 0, Ease::OutCubic}}, slide)
      .Scale(*miner, {{0, 0.4f}, {kSeconds, 1, Ease::OutBack}})
      .AtEnd(transition, &Transition::FadeInDone);
  animator.AddClip("Hide", kSeconds)
      .Value({{0, 0}, {kSeconds, 1, Ease::InCubic}}, slide)
      .AtEnd(transition, &Transition::FadeOutDone);
}

const Template kTransition{"PageTransition", BuildTransition};

}  // namespace
}  // namespace velkaro
