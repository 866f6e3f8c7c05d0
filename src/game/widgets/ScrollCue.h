#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"

namespace velkaro {

/// Shows that a vertical list holds more than its view: `theme::CuedScroll`. The cut through what lies beyond an end
/// of the view fades out towards that edge, so that it reads as the edge of a list rather than of the panel, and an
/// arrow bobs at the bottom while more lies below. Each fade gives way as its end of the list comes near, so that the
/// first and the last rows show whole. A list that fits its view shows neither.
class ScrollCue : public Component {
 public:
  Ref<ScrollView> scroll;
  Ref<Node> moreBelow;
  /// The deepest that a fade reaches, in the view's units: about half a row.
  float fade = 64;

 private:
  void LateUpdate() override;
};

namespace theme {

struct ScrollCueOptions {
  /// About half the height of one of the list's rows.
  float fade = 64;
};

/// `ui::Scroll(content)` under a `ScrollCue`. Size and place it as the view itself; `Bind` finds the `ScrollView`.
ui::Element CuedScroll(ui::Element content, ScrollCueOptions options = {});

}  // namespace theme
}  // namespace velkaro
