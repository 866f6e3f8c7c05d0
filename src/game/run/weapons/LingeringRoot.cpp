/*
 * Runs what a projectile does after its flight: the end of the flight starts `Linger`, `StartTick`
 * hurts the rows around it at intervals, and deactivation cancels whatever is still going.
 */
#include "game/run/weapons/LingeringRoot.h"

#include "game/run/weapons/Targets.h"

namespace velkaro {
namespace {

constexpr float kNumberSpread = 2.5f;

}  // namespace

void LingeringRoot::Colided(bool) {
  if (!node.IsActive()) return;
  const Life life(node);
  const Task<> task = Linger();
  // Its very first tick may bring on a boss, which clears the field.
  if (!life) return task.Cancel();
  lingering = task;
}

void LingeringRoot::OnDisable() {
  lingering.Cancel();
  tween::KillAll(node);
}

Task<> LingeringRoot::StartTick(Ticks ticks) {
  const Life life(node);
  for (int tickCount = 0; life && tickCount < ticks.maxTickCount; ++tickCount) {
    HurtRows(ticks.radius);
    co_await Delay(ticks.interval);
  }
}

void LingeringRoot::HurtRows(float radius) {
  // Read anew at each tick, so a skill taken meanwhile counts from the next one.
  const BigNumber damage = launcher->GetDamage();
  for (const Ref<Ground>& row : RowsWithin(node.Position(), radius)) {
    launcher->Hurt(*row, damage, RandomSpotOn(*row, -kNumberSpread, kNumberSpread));
  }
}

}  // namespace velkaro
