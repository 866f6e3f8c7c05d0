#pragma once

#include "engine/ui/Element.h"

/// The scenery that the lobby's screens share.
namespace velkaro::lobby {

/// Fills its parent with deep space: clouds of dust, twinkling stars and now and then a shooting one.
ui::Element Sky();
/// Fills its parent but for the device's notch and bars.
ui::Element SafePanel();
/// Glints that come and go within a box of that size.
ui::Element Glints(Vec2 area, float perSecond);
/// A miner who strolls and digs along the rim of a planet of that radius, around the element's centre.
ui::Element Miner(float planetRadius);
/// The colour of the air around planet 1 to 6.
Color Atmosphere(int stage);

}  // namespace velkaro::lobby
