#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"

namespace velkaro {

/// The sprite baked from assets/art/<path>.svg, as in `Art("Fx/Glow")`. A missing one logs an error and is empty.
Sprite Art(std::string_view path);

/// The same for a picture that may well not exist: nothing is logged.
Sprite FindArt(std::string_view path);

}  // namespace velkaro
