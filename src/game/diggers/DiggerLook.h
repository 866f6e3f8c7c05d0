#pragma once

#include "engine/ui/Element.h"

/// The pieces that the digger screens share.
namespace velkaro::diggers {

/// The tile behind a digger of that grade, which grows rarer with each evolution.
Sprite GradeTile(int grade);
/// `GradeIcon`: a shield with a star for each grade, from one to five.
ui::Element GradeBadge(float size);
/// A gold frame with a tick, around the picture of a digger in a slot.
ui::Element EquipFrame(float size);
/// Marks a digger that warps never give.
ui::Element LimitedMark();
/// A ring and stars that burst from the centre each time it is shown.
ui::Element LevelUpBurst(float size);

}  // namespace velkaro::diggers
