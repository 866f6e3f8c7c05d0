/*
 * Holds the pass's reward rules, apart from its views: which reached levels still have something
 * to take, and which of them a click may take. Each track has its own list of taken levels in the
 * record, and a level missing from that list counts as untaken. TakePassRewards marks levels as
 * taken but neither grants the items nor saves, so its caller must do both with the rows returned.
 */
#include "game/adventure/AdventurePassRules.h"

#include <stdexcept>

#include "game/model/GameRoot.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/PassData.h"

namespace velkaro {

using enum E_PassPurchaseType;
using enum E_PassRewardRecieveType;

AdventurePassRecord& adventure::CurrentPass() {
  AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (!pass) throw std::runtime_error("The adventure is closed");
  return *pass;
}

const PassData* adventure::PassRowOfLevel(int level) {
  for (const PassData* row : Const::GetPassDatas()) {
    if (row->level == level) return row;
  }
  return nullptr;
}

// The search starts just after `above`, so passing the level found last gives the next open ad
// level.
int adventure::FirstOpenAdLevel(const AdventurePassRecord& pass, int above) {
  for (int level = above + 1; level <= pass.Level; ++level) {
    const PassData* row = PassRowOfLevel(level);
    if (row && row->price_type_n == E_PriceType::Ad && !IsListed(pass.RecievedRewards_N, level)) return level;
  }
  return -1;
}

std::vector<int> adventure::TakePassRewards(AdventurePassRecord& pass, E_PassRewardRecieveType mode) {
  const int adLevel = FirstOpenAdLevel(pass);
  // The second open ad level ends the stretch that one ad pays for.
  const int nextAdLevel = adLevel == -1 ? -1 : FirstOpenAdLevel(pass, adLevel);
  const E_PassPurchaseType tier = pass.PassPurchaseType;
  std::vector<int> rewards;
  for (int level = 1; level <= pass.Level; ++level) {
    const PassData* row = PassRowOfLevel(level);
    if (!row) continue;
    // With level 12 reached and open ads at 4 and 9, BEFORE_AD takes free rewards 1 to 3, WITH_AD
    // takes 4 to 8 and ALL takes 1 to 12. With no open ad, adLevel is -1, so BEFORE_AD takes no
    // free reward and WITH_AD takes them all.
    const bool freeAllowed = mode == ALL || (mode == BEFORE_AD && level < adLevel) ||
                             (mode == WITH_AD && level >= adLevel && (nextAdLevel == -1 || level < nextAdLevel));
    if (freeAllowed && !IsListed(pass.RecievedRewards_N, level)) {
      rewards.push_back(row->reward_n);
      pass.RecievedRewards_N.push_back(level);
    }
    // The paid tracks depend on the tier alone, so they are collected in full whatever the mode.
    if (tier >= Elite && !IsListed(pass.RecievedRewards_E, level)) {
      rewards.push_back(row->reward_e);
      pass.RecievedRewards_E.push_back(level);
    }
    if (tier >= Master && !IsListed(pass.RecievedRewards_M, level)) {
      rewards.push_back(row->reward_m);
      pass.RecievedRewards_M.push_back(level);
    }
  }
  return rewards;
}

bool adventure::HasPassReward(const AdventurePassRecord& pass) {
  for (int level = 1; level <= pass.Level; ++level) {
    if (!PassRowOfLevel(level)) continue;
    if (!IsListed(pass.RecievedRewards_N, level)) return true;
    if (pass.PassPurchaseType >= Elite && !IsListed(pass.RecievedRewards_E, level)) return true;
    if (pass.PassPurchaseType >= Master && !IsListed(pass.RecievedRewards_M, level)) return true;
  }
  return false;
}

}  // namespace velkaro
