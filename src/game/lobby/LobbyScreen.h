#pragma once

#include "game/model/ports/LobbyPort.h"

namespace velkaro {

/// Passes the requests of the layers below on to the lobby, while there is one.
class LobbyScreen final : public LobbyPort {
 public:
  void ShowGearChipParticle(const StoreData& data) override;
  void ShowStageTab() override;
  void ShowDungeons() override;
  void ShowNavPreventTouch(bool show) override;
  void PointAtStageTab() override;
  Node* GetNavTab(E_LobbyMenu menu) override;
};

}  // namespace velkaro
