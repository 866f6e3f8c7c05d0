#pragma once

#include "game/slots/SlotMachine.h"

namespace velkaro {

/// "Fragment_SlotMachine": the page of the lobby's slot machine tab.
class Fragment_Upgrade final : public Component {
 public:
  Ref<SlotMachine> slotMachine;

  SlotMachine& GetSlotMachine() const { return *slotMachine; }

 private:
  void OnEnable() override;
};

}  // namespace velkaro
