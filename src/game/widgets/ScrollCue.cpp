/*
 * Wraps a scroll view in a stack with a bobbing arrow, and each frame derives the fades and the
 * arrow from the scroll offset. `Cued` lays the arrow out for a vertical list; `Awake` turns it
 * for a horizontal one, so the scroll view and the arrow must be bound before it runs. Nothing is
 * remembered between frames.
 */
#include "game/widgets/ScrollCue.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCheck.h"
#include "game/widgets/Theme.h"

namespace velkaro {

namespace {

constexpr float kArrowSize = 52;
/// The arrow's room from the view's edge when it stands within the view.
constexpr float kArrowInset = 12;

}  // namespace

void ScrollCue::Awake() {
  if (scroll->direction != ScrollView::Direction::Horizontal) return;
  // Turned on its side about its middle, which stands where the vertical arrow's would at the bottom.
  RectTransform& arrow = *moreBeyond->GetRect();
  arrow.AnchorTo(anchor::kRight);
  arrow.SetPivot(anchor::kCenter);
  // The pivot is now the arrow's centre, so standing within the view takes the inset plus half the
  // arrow: -12 - 26 = -38. Otherwise the centre lies on the edge itself.
  moreBeyond->SetLocalPosition({arrowWithin ? -kArrowInset - kArrowSize / 2 : 0, 0});
  moreBeyond->SetLocalRotation(90);
}

// Runs late in the frame, so that it reads the offset after the frame's ordinary updates.
void ScrollCue::LateUpdate() {
  ClipRect& clip = scroll->node.Get<ClipRect>();
  // A fade is as deep as the distance scrolled from its end, up to `fade`: 20 units from the start
  // with a fade of 64 gives 20, and 300 gives 64.
  const float before = std::clamp(scroll->Offset(), 0.0f, fade);
  const float beyond = std::clamp(scroll->MaxOffset() - scroll->Offset(), 0.0f, fade);
  if (scroll->direction == ScrollView::Direction::Horizontal) {
    clip.fadeLeft = before;
    clip.fadeRight = beyond;
  } else {
    clip.fadeTop = before;
    clip.fadeBottom = beyond;
  }
  // The arrow goes before the fade does: with a fade of 64 it hides once less than 32 units
  // remain.
  moreBeyond->SetActive(beyond >= fade / 2);
}

ui::Element theme::CuedScroll(ui::Element content, ScrollCueOptions options) {
  return Cued(ui::Scroll(std::move(content)), options);
}

ui::Element theme::Cued(ui::Element scroll, ScrollCueOptions options) {
  return ui::Widget<ScrollCue>([=](ScrollCue& cue) {
    cue.fade = options.fade;
    cue.arrowWithin = options.arrowWithin;
    // The captured element is copied here, so the sizing and binding leave the capture as it was.
    return ui::Stack(ui::Element(scroll).FillWidth().FillHeight().Bind(cue.scroll),
                     Bob(ui::Image("UI/Arrow").Size(kArrowSize).With<CueMark>(), 8, 0.7f)
                         .Anchor(anchor::kBottom, options.arrowWithin ? anchor::kBottom : anchor::kCenter)
                         .At(0, options.arrowWithin ? kArrowInset : 0)
                         .Hidden()
                         .Bind(cue.moreBeyond));
  });
}

}  // namespace velkaro
