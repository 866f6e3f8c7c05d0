/*
 * Gives one chip body a life that can be repeated: `Appear` resets it and lets it fall, and
 * `MoveToTarget` takes it out of the physics and tweens it to a counter. The contacts gathered in
 * between decide when a buried chip is fixed in place. Taking flight and being disabled both go
 * through `LeaveGlass`, which ends the pending tasks, the tween and the simulation together.
 */
#include "game/slots/SlotMachine_Chip.h"

#include "engine/task/Wait.h"
#include "game/slots/ChipGlass.h"
#include "game/slots/SlotParts.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

/// The picture is a little wider than the body, so that a heap looks packed.
constexpr float kScale = 0.9f;
constexpr float kArrivalScale = kScale / 3;
constexpr float kFlightSeconds = 0.5f;
constexpr float kEmergeSeconds = 0.25f;

/// A chip that is hemmed in by more bodies than this becomes part of a fixed heap, which costs nothing to simulate.
constexpr int kLooseContacts = 3;
constexpr float kSettleSeconds = 3;

}  // namespace

SlotMachine_Chip::SlotMachine_Chip(ChipGlass& glass) : glass(glass) {
  chipSpriteRenderer = node.Add<SpriteRenderer>();
  rb = node.Add<SolidBody>(SolidDef{.radius = kRadius, .friction = 0.15f, .bounce = 0.35f, .angularDrag = 1.5f});
  rb->onContactBegin.Add(*this, &SlotMachine_Chip::OnTouch);
  rb->onContactEnd.Add(*this, [this](SolidBody& other) { std::erase(touchingRigidbodies, &other); });
}

void SlotMachine_Chip::Appear(Vec2 position, int lane) {
  // Switching an active node off runs `LeaveGlass`, so no timer or flight of the last life reaches
  // into this one.
  node.SetActive(false);
  node.SetParent(*glass->behindSpout);
  node.SetLocalPosition(position);
  node.SetLocalRotation(0);
  // The last flight shrank the node to a third of this, 0.3 instead of 0.9.
  node.SetScale(kScale);
  isStop = false;
  touchingRigidbodies.clear();
  rb->lane = lane;
  rb->SetEnabled(true);
  node.SetActive(true);
  emerging = ChangeSortingOrder(false);
}

void SlotMachine_Chip::SetGearType(E_GearType type) {
  gearType = type;
  chipSpriteRenderer->sprite = slots::ChipArt(type);
}

Task<> SlotMachine_Chip::ChangeSortingOrder(bool immediate) {
  if (!immediate) co_await Delay(kEmergeSeconds);
  node.SetParent(*glass->chipContainer);
}

void SlotMachine_Chip::MoveToTarget(const Node& target, std::function<void(E_GearType)> onComplete) {
  // The body must be off before the tween starts, or the simulation and the tween would both move
  // the node.
  LeaveGlass();
  onMoveComplete = std::move(onComplete);
  node.SetParent(*glass->flightLayer, Node::Keep::World);
  flight = tween::Sequence(*this)
               .Then(tween::Move(node, target.Position(), kFlightSeconds).Eased(Ease::InOutCubic))
               .With(tween::Scale(node, kArrivalScale, kFlightSeconds).Eased(Ease::InBack, 3))
               .OnComplete([this] { Arrive(); });
}

void SlotMachine_Chip::OnTouch(SolidBody& other) {
  touchingRigidbodies.emplace_back(other);
  // The fourth contact starts the countdown: 3 <= 3 returns, 4 goes on. `isStop` lets it start
  // once a life, and losing contacts later doesn't call it off.
  if (isStop || GetTouchingRigidbodyCount() <= kLooseContacts) return;
  isStop = true;
  settling = After(kSettleSeconds, [this] { rb->SetStatic(true); });
}

void SlotMachine_Chip::LeaveGlass() {
  emerging.Cancel();
  settling.Cancel();
  flight.Kill();
  rb->SetEnabled(false);
}

void SlotMachine_Chip::Arrive() {
  Platform::Get().GetHaptics().Play(HapticPulse::Selection);
  // Off before the callback, so a receiver that calls `Appear` on this chip at once doesn't have
  // it hidden again afterwards.
  node.SetActive(false);
  if (onMoveComplete) onMoveComplete(gearType);
}

}  // namespace velkaro
