#pragma once

#include "game/run/weapons/GearRoot.h"

namespace velkaro {

/// Base of the weapon modules, whose damage comes from the player's module and from no gear's skills.
class BM_GearRoot : public GearRoot {
 public:
  BigNumber GetDamage() const override;
  /// Called when the module is fitted, after `Init`.
  void SetUid(std::string uid) { boardModuleUid = std::move(uid); }

 protected:
  std::string boardModuleUid;
};

}  // namespace velkaro
