#pragma once

#include <vector>

#include "base/Enum.h"

namespace velkaro {

struct AdventurePassRecord;
struct PassData;

/// How a click on the free track takes its rewards when some of them are paid for with an ad.
VELKARO_ENUM(E_PassRewardRecieveType, ALL = 0, WITH_AD, BEFORE_AD);

namespace adventure {

/// The season's pass; the adventure must be open.
AdventurePassRecord& CurrentPass();
/// The pass's row of the level, or null.
const PassData* PassRowOfLevel(int level);
/// The lowest reached level whose free reward needs an ad and is not taken, or -1.
int FirstOpenAdLevel(const AdventurePassRecord& pass, int above = 0);
/// Takes what `mode` allows of the reached levels, and says which reward rows they were.
std::vector<int> TakePassRewards(AdventurePassRecord& pass, E_PassRewardRecieveType mode);
/// Something reached is waiting to be taken.
bool HasPassReward(const AdventurePassRecord& pass);

}  // namespace adventure
}  // namespace velkaro
