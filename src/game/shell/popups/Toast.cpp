/*
 * Shows the adventure pass toast: the template builds a panel whose icon and label are bound to
 * the component, SetMessage fills them and keeps the caller's action, and the end of the slide
 * clip calls OnHide, which runs that action, waits and destroys the node.
 */
#include "game/shell/popups/Toast.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "engine/ui/TextCheck.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void Toast::SetMessage(const ToastInfo& info, Action hidden) {
  onHide = std::move(hidden);
  if (info.icon) icon->sprite = info.icon;
  text->SetText(info.text);
}

Task<> Toast::OnHide() {
  Attempt("Toast - Its end failed", [this] {
    // The action is taken out before it is called, so it runs at most once.
    if (const Action hidden = std::exchange(onHide, nullptr)) hidden();
  });
  // Game time: while the game stands still, so does the toast.
  co_await Delay(kLingerSeconds);
  node.Destroy();
}

namespace {

void BuildAdventurePassToast(Node& root) {
  auto& toast = root.Add<Toast>();
  Ref<Node> panel;
  ui::Canvas(PopupManager::kToastOrder)
      .Add(theme::Panel(ui::Row({.gap = 16}, theme::Icon("Star", 64).Bind(toast.icon),
                                theme::Text(theme::Style::Body).AlignText(TextAlign::Left).Flex().Bind(toast.text)))
               .Width(640)
               .Anchor(anchor::kTop)
               .At(0, -130)
               .With<CoverMark>()
               .Bind(panel))
      .Into(root);

  // The panel starts 340 off its place, settles at 0.35 s, rests until 2.3 s and is away again at
  // 2.6 s.
  root.Add<Animator>(TimeBase::Real)
      .AddClip("Show", 2.6f)
      .AsDefault()
      .MoveY(*panel, {{0, 340}, {0.35f, 0, Ease::OutBack}, {2.3f, 0}, {2.6f, 340, Ease::InBack}})
      .AtEnd(toast, &Toast::OnHide);
}

const Template kAdventurePassToast{"Toast_AdventurePass", BuildAdventurePassToast};

}  // namespace
}  // namespace velkaro
