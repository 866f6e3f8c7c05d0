#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/slots/SlotParts.h"

namespace velkaro {

/// One gear on a reel, active while it faces the player.
class SlotMachine_RewardIcon final : public Component {
 public:
  explicit SlotMachine_RewardIcon(E_GearType type) : gearType(type) {}

  /// The picture changes the next time that the icon comes round, so nobody sees the reel being refilled.
  void SetGearType(E_GearType type) { gearType = type; }
  E_GearType GetGearType() const { return gearType; }

 private:
  void OnEnable() override { iconImg->sprite = slots::GearArt(gearType); }

  Ref<SpriteRenderer> iconImg = node.Add<SpriteRenderer>();
  E_GearType gearType;
};

}  // namespace velkaro
