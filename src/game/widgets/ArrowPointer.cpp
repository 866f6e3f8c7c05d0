#include "engine/ui/TextCheck.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

/// A bouncing arrow whose tip is on the middle of its parent's top edge. Taps pass through it.
const Template kArrowPointer{
    "Arrow_Pointer", [](Node& root) {
      theme::Bob(ui::Image("UI/Arrow"), 12, 0.7f).Anchor(anchor::kTop, anchor::kBottom).With<PointerMark>().Into(root);
    }};

}  // namespace
}  // namespace velkaro
