#pragma once

#include "game/lobby/UI_Lobby.h"
#include "game/model/ports/LobbyPort.h"

namespace velkaro {

/// Passes the model's requests on to the lobby, while there is one.
class LobbyScreen final : public LobbyPort {
 public:
  void ShowGearChipParticle(const StoreData& data) override {
    if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ShowGearChipParticle(data);
  }
};

}  // namespace velkaro
