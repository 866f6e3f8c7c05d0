#pragma once

#include "engine/math/Rect.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {

/// Base of the weapon modules, whose damage comes from the player's module and from no gear's skills. They stand on the
/// deck, and the board mirrors one of each pair.
class BM_GearRoot : public GearRoot {
 public:
  BigNumber GetDamage() const override;
  /// Called when the module is fitted, after `Init`.
  void SetUid(std::string uid) { boardModuleUid = std::move(uid); }

 protected:
  /// Whether the board carries this module's whole set: its machine, its floor and two of the weapon.
  bool HasSetEffect() const;
  bool IsLeft() const { return node.X() < 0; }
  /// Hits the units that reach into `area` and are not above the module, enemies before rows, `most` of them at most.
  void StrikeArea(const Rect& area, int most = std::numeric_limits<int>::max()) const;

 private:
  std::string boardModuleUid;
};

}  // namespace velkaro
