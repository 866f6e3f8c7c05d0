#pragma once

#include "game/model/ports/Port.h"

namespace velkaro {

struct StoreData;

/// The lobby screen.
class LobbyPort : public Port<LobbyPort> {
 public:
  /// Flies the chips of a bought product to the gear counters. Does nothing outside the lobby.
  virtual void ShowGearChipParticle(const StoreData&) {}
  /// These too do nothing outside the lobby. The dungeons open over the stage tab.
  virtual void ShowStageTab() {}
  virtual void ShowDungeons() {}
};

}  // namespace velkaro
