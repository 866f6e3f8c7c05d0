#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"

namespace velkaro {

/// Shows that a list holds more than its view: `theme::CuedScroll`. The cut through what lies beyond an end of the
/// view fades out towards that edge, so that it reads as the edge of a list rather than of the panel, and an arrow
/// bobs at the bottom while more lies below. Each fade gives way as its end of the list comes near, so that the first
/// and the last rows show whole. A list that fits its view shows neither. A list that scrolls sideways shows the same
/// on its side: fades at the left and the right, and an arrow at the right, pointing right, while more lies there.
class ScrollCue : public Component {
 public:
  Ref<ScrollView> scroll;
  /// The arrow at the bottom, or at the right of a list that scrolls sideways.
  Ref<Node> moreBeyond;
  /// The deepest that a fade reaches, in the view's units: about half a row.
  float fade = 64;
  bool arrowWithin = false;

 private:
  void Awake() override;
  void LateUpdate() override;
};

namespace theme {

struct ScrollCueOptions {
  /// About half the height of one of the list's rows, or half the width of an item of a list that scrolls sideways.
  float fade = 64;
  /// For a view that runs to the screen's edge, or to its frame's: the arrow stands on the view's faded bottom (or
  /// right) rather than across it. It may lie over no button, badge or word that the fade leaves half seen, so a list
  /// whose rows hold them there ends above room for the arrow instead.
  bool arrowWithin = false;
};

/// A scroll view, such as `ui::Scroll(content)` with components of its own, under a `ScrollCue`. Size and place the
/// result as the view itself; `Bind` finds the `ScrollView`.
ui::Element Cued(ui::Element scroll, ScrollCueOptions options = {});
/// `Cued(ui::Scroll(content))`.
ui::Element CuedScroll(ui::Element content, ScrollCueOptions options = {});

}  // namespace theme
}  // namespace velkaro
