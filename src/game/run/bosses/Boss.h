#pragma once

#include "game/run/enemies/Enemy.h"

namespace velkaro {

/// Base of every boss. The run makes it, calls `Init`, awaits `EntryBoss` and then calls `BossReady`.
class Boss : public Enemy {
 public:
  /// Plays the entrance.
  virtual Task<> EntryBoss() { co_return; }
  /// Starts the fight.
  void BossReady();
  void SetOnBossDieCallback(Action callback) { bossDieCallback = std::move(callback); }

 private:
  Action bossDieCallback;
};

}  // namespace velkaro
