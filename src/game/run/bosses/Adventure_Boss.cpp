/*
 * Restores a boss's health from the saved adventure record, if there is one, and eases the boss
 * vertically towards a point kDepth below the board.
 */
#include "game/run/bosses/Adventure_Boss.h"

#include "game/model/GameRoot.h"

namespace velkaro {

void Adventure_Boss::AfterInit() {
  Boss::AfterInit();
  AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
  const AdventureBossRecord* record = season ? season->GetAdventureBossRecord(season->currentEnterObjIdx) : nullptr;
  if (record) leftHp = maxHp * record->HpRatio;
}

void Adventure_Boss::MoveWithPlayer() {
  const float targetY = GetBoardY() - kDepth;
  const float gap = std::abs(node.Y() - targetY);
  if (!CanFollow() || gap <= 0.05f) return;
  // A gap of 3 gives 4, so a frame of 0.02 s closes 8% of it.
  const float eagerness = gap > 5 ? 8 : gap > 1 ? 4 : 1.5f;
  node.SetY(Lerp(node.Y(), targetY, Clamp01(eagerness * Time::Delta())));
}

}  // namespace velkaro
