/*
 * Takes damage off a unit's hit points and carries it to its death. A blow passes from `ApplyDmg`
 * through `Hit` to `Kill`, `Die` and `SetState`, and `ApplyDoT` sends each of its blows down the
 * same path.
 */
#include "game/run/UnitRoot.h"

#include "engine/task/Wait.h"
#include "game/run/GameManager.h"
#include "game/run/NumberFontComponent.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {

void UnitRoot::ApplyDmg(BigNumber dmg) {
  if (!CanBeHurt()) return;
  leftHp -= dmg;
  Hit();
  if (leftHp <= 0) Kill();
}

Task<> UnitRoot::ApplyDoT(BigNumber dmg, float tick, int count) {
  const Life life(node);
  for (int i = 0; i < count; ++i) {
    co_await Delay(tick);
    // The unit may have gone or died during the wait, so its life is checked before any member is
    // read.
    if (!life || leftHp <= 0) co_return;
    ApplyDmg(dmg);
    GameManager::Instance().GetNf().ShowDamage(dmg, node.Position());
  }
}

void UnitRoot::Kill() {
  // Clears what an overkill left below zero.
  leftHp = {};
  Die();
}

void UnitRoot::Die() { SetState(E_UnitState::Die); }

void UnitRoot::SetState(E_UnitState newState) {
  if (!IsDie()) state = newState;
}

float UnitRoot::GetHpRatio() const { return maxHp > 0 ? Clamp01((leftHp / maxHp).ToFloat()) : 0; }

void UnitRoot::SetInvinvible(float dur) {
  if (std::exchange(isInvincible, true)) return;
  After(dur, [this] { isInvincible = false; });
}

void UnitRoot::PlaySfx(std::string_view addrName) { SoundManager::Instance().PlaySfx(addrName); }

bool UnitRoot::CanBeHurt() const { return GameManager::Instance().IsPlaying() && !isInvincible; }

}  // namespace velkaro
