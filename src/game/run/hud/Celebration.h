#pragma once

#include <string>

#include "engine/ui/Element.h"

namespace velkaro {

/// Bursts from its place whenever it is shown, on real time.
ui::Element Confetti();
/// Big glowing words for the top of an overlay.
ui::Element Headline(std::string text, Color color);

}  // namespace velkaro
