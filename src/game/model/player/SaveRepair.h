#pragma once

#include "game/model/player/UserData.h"

namespace velkaro {

/// A save may come from anywhere, and the rules index tables with what it holds. This brings levels and grades into
/// their ranges, brings dates no further ahead of the clock than the game ever waits, and drops what the loaded tables
/// do not know. A record that the game wrote stays as it is.
void RepairUserData(UserData& record);

}  // namespace velkaro
