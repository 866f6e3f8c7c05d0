#include "game/run/weapons/LingeringRoot.h"

#include "base/Random.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/NumberFontComponent.h"
#include "game/run/weapons/Blast.h"

namespace velkaro {
namespace {

/// From the middle of a row, how far its numbers scatter.
constexpr Vec2 kNumberSpread{2.5f, Ground::kHeight / 2};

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
  const BigNumber damage = launcher->GetDamage();
  for (const Ref<Ground>& row : RowsWithin(node.Position(), radius)) {
    const Vec2 spot =
        row->node.Position() + kNumberSpread * Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    row->ApplyDmg(damage);
    GameManager::Instance().GetNf().ShowDamage(damage, spot, IsPlanetWeapon(launcher->GetData().gear_type));
  }
}

}  // namespace velkaro
