#include "game/widgets/ScrollCue.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void ScrollCue::LateUpdate() {
  ClipRect& clip = scroll->node.Get<ClipRect>();
  clip.fadeTop = std::clamp(scroll->Offset(), 0.0f, fade);
  clip.fadeBottom = std::clamp(scroll->MaxOffset() - scroll->Offset(), 0.0f, fade);
  moreBelow->SetActive(clip.fadeBottom >= fade / 2);
}

ui::Element theme::CuedScroll(ui::Element content, ScrollCueOptions options) {
  return ui::Widget<ScrollCue>([=](ScrollCue& cue) {
    cue.fade = options.fade;
    return ui::Stack(ui::Scroll(content).FillWidth().FillHeight().Bind(cue.scroll),
                     Bob(ui::Image("UI/Arrow").Size(52), 8, 0.7f)
                         .Anchor(anchor::kBottom, anchor::kCenter)
                         .Hidden()
                         .Bind(cue.moreBelow));
  });
}

}  // namespace velkaro
