#pragma once

#include "engine/ui/Element.h"

namespace velkaro::theme {

/// Stars thrown upwards from the centre of its parent, each time it is shown.
ui::Element Confetti(int count, float delay = 0);

}  // namespace velkaro::theme
