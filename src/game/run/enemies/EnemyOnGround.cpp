/*
 * Refreshes the row's number when its rider is hit, as long as the row is set and still alive.
 */
#include "game/run/enemies/EnemyOnGround.h"

#include "game/run/ground/Ground.h"

namespace velkaro {

void EnemyOnGround::SetTargetGround(Ground& ground) { targetGround = ground; }

Ground* EnemyOnGround::GetTargetGround() const { return targetGround.Get(); }

void EnemyOnGround::Hit() {
  Enemy::Hit();
  if (targetGround && !targetGround->IsDie()) targetGround->UpdateHpText();
}

}  // namespace velkaro
