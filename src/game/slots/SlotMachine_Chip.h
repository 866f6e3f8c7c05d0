#pragma once

#include "engine/physics/SolidWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

class ChipGlass;

/// A chip that tumbles in the glass and then flies to its gear. It is only a picture of what the machine owes.
class SlotMachine_Chip final : public Component {
 public:
  static constexpr float kRadius = 23;

  explicit SlotMachine_Chip(ChipGlass& glass);

  Ref<SolidBody> rb;
  std::function<void(E_GearType)> onMoveComplete;

  /// Begins a new life there, behind the spout.
  void Appear(Vec2 position, int lane);
  void SetGearType(E_GearType type);
  E_GearType GetGearType() const { return gearType; }
  /// Comes out in front of the spout: at once, or when it has had time to leave it.
  Task<> ChangeSortingOrder(bool immediate);
  /// Leaves the glass, and is switched off when it arrives.
  void MoveToTarget(const Node& target, std::function<void(E_GearType)> onComplete);
  bool IsInGlass() const { return rb->IsLive(); }
  int GetTouchingRigidbodyCount() const { return static_cast<int>(touchingRigidbodies.size()); }

 private:
  void OnDisable() override { LeaveGlass(); }
  void OnTouch(SolidBody& other);
  void LeaveGlass();
  void Arrive();

  Ref<ChipGlass> glass;
  Ref<SpriteRenderer> chipSpriteRenderer;
  E_GearType gearType = E_GearType::None;
  std::vector<Ref<SolidBody>> touchingRigidbodies;
  bool isStop = false;
  Task<> emerging;
  Task<> settling;
  Tween flight;
};

}  // namespace velkaro
