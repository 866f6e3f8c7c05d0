#pragma once

#include "game/run/bosses/Boss.h"

namespace velkaro {

/// Base of the bosses of the adventure, which keep their wounds from one run to the next. While idle it eases after the
/// board.
class Adventure_Boss : public Boss {
 public:
  /// How far below the board it keeps.
  static constexpr float kDepth = 12;

  Task<> EntryBoss() override { return EnterAsSilhouette(kDepth); }

 protected:
  void AfterInit() override;
  void MoveWithPlayer() override;
};

}  // namespace velkaro
