#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Element.h"

namespace velkaro {

class HUD_Top;
class Node;
class RootPopup;

namespace adventure {

/// The sky behind a full screen of the adventure, from its top colour down.
struct Sky {
  Color top;
  Color bottom = Color::Hex(0x2c2258);
};

/// A full screen over the map: its sky, the body, the back button in the top left and, with `topHUD`, the top bar
/// with the space coins and the ship's energy. What is `over` lies above the back button. It slides up over the map.
void BuildFullScreen(Node& root, Sky sky, ui::Element body, Ref<HUD_Top>* topHUD = nullptr, ui::Elements over = {});

/// Shows the counters of a screen that spends: the space coins and the ship's energy, and no settings button.
void ShowSpaceCounters(HUD_Top& topHUD);

/// Plays the screen's own tune in place of the map's, and brings the map's back when the screen closes.
void PlayOwnTune(RootPopup& popup, std::string_view tune);

}  // namespace adventure
}  // namespace velkaro
