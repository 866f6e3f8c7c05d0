#pragma once

namespace velkaro {

enum class Move { Stay, Jump, Down };

/// What a player who watches the current run would do with the board right now.
Move ChooseMove();

}  // namespace velkaro
