#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// The planet snake, which climbs towards the board from the goal of an adventure planet run.
class Snake : public Component {};

}  // namespace velkaro
