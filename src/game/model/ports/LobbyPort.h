#pragma once

#include "game/model/enums/ProgressEnums.h"
#include "game/model/ports/Port.h"

namespace velkaro {

class Node;
struct StoreData;

/// The lobby screen. Outside the lobby, none of this does anything.
class LobbyPort : public Port<LobbyPort> {
 public:
  /// Flies the chips of a bought product to the gear counters.
  virtual void ShowGearChipParticle(const StoreData&) {}
  virtual void ShowStageTab() {}
  /// Over the stage tab.
  virtual void ShowDungeons() {}
  /// Keeps taps from the tabs.
  virtual void ShowNavPreventTouch(bool /*show*/) {}
  virtual void PointAtStageTab() {}
  /// Null for a menu that has no tab.
  virtual Node* GetNavTab(E_LobbyMenu) { return nullptr; }
};

}  // namespace velkaro
