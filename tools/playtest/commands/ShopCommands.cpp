// Short cuts to the offers of the shop and the lobby.

#include "game/model/GameRoot.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// The planet-coin gift of the equipment tab, with which offline mining starts.
void FreePlanetCoin(Driver& game, Arguments&) {
  game.WaitUntil([] { return GameRoot::Instance().IsInit(); }, "the save to load");
  GameRoot::UDS().RecieveFreePlanetCoin();
}

const Command kCommands[] = {
    {"free-planet-coin", FreePlanetCoin},
};

}  // namespace
}  // namespace velkaro
