#pragma once

#include "game/run/weapons/GearRoot.h"

namespace velkaro {

/// The drill of fever time and of the dungeon's dash, which smashes whatever its tip touches. It grows out of the deck
/// as the board lowers it.
class FiverModeDrill final : public GearRoot {
 public:
  /// How far below the board it hangs at its full size.
  static constexpr float kDepth = 3;

  explicit FiverModeDrill(Node& drillEffects) : drillEffects(drillEffects) {}

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void CheckUpdate() override;
  void Attack() override;

  Ref<Node> drillEffects;
};

}  // namespace velkaro
