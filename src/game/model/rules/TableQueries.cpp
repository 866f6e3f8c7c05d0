/*
 * Answers questions that need both the static tables and the player's records. The shop queries
 * build on each other: GetStoreDataList drops hidden and locked products, CheapestFirst sorts what
 * is left, and the recommendations take the first package that covers the shortfall, so they never
 * suggest a product the shop does not list. The event queries choose their rows by whether the
 * season number is odd or even, while the pass uses its season number directly as the group.
 */
#include "game/model/rules/TableQueries.h"

#include <algorithm>
#include <set>

#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/RewardData.h"

namespace velkaro::Const {
namespace {

// Counts different values, not rows or the highest number: 1, 2, 2, 4 gives 3.
int CountDistinct(E_GameMode mode, int StageData::* column) {
  std::set<int> values;
  for (const StageData* row : StageData::StageDataList.Where(&StageData::mode, mode)) values.insert(row->*column);
  return static_cast<int>(values.size());
}

// Concerns crystal prices only. A player who is not a crystal user sees none of them; a crystal
// user misses just those in the Free category, and only while the crystal event is enabled.
bool IsPriceHidden(const StoreData& product) {
  if (GetPriceData(product).item_type != E_ItemType::Crystal) return false;
  if (!GameRoot::UDS().IsCrystalUser()) return true;
  return product.category == E_StoreCategory::Free && GameRoot::Cloud().IsCrystalEventEnabled();
}

std::vector<const StoreData*> CheapestFirst(E_StoreCategory category) {
  std::vector<const StoreData*> products = GetStoreDataList(category);
  std::ranges::sort(products, {},
                    [](const StoreData* product) { return std::pair(GetPriceData(*product).price, product->index); });
  return products;
}

// Crystals that the first purchase would bring on top of the package. Once claimed they count as
// 0, and rewards of other types are ignored.
int UnclaimedFirstPurchaseCrystals() {
  if (GameRoot::UDS().GetUD().IsClaimedFirstPurchaseReward) return 0;
  int crystals = 0;
  for (int index : FIRST_PURCHASE_REWARDS_FOR_CRYSTAL) {
    // Throws when the reward table lacks the index, as do the other lookups with at() below.
    const RewardData& reward = RewardData::RewardDataMap.at(index);
    if (reward.type == E_ItemType::Crystal) crystals += reward.amount;
  }
  return crystals;
}

bool IsOddSeason(const EventOneTimeRecord& record) { return record.Season % 2 == 1; }

}  // namespace

int GetChapterCount() { return CountDistinct(E_GameMode::Stage, &StageData::chapter); }
// Stage numbers that recur in several chapters count once: two chapters with stages 1 to 5 give 5,
// not 10.
int GetStageCount(E_GameMode mode) { return CountDistinct(mode, &StageData::stage); }

const StageData* GetStageData(int chapter, int stage, int level) {
  return StageData::StageDataList.Find([&](const StageData& row) {
    return row.mode == E_GameMode::Stage && row.chapter == chapter && row.stage == stage && row.level == level;
  });
}

// Matches on the mode alone, whatever the row's chapter, stage or level.
const StageData* GetDungeonData(E_GameMode mode) { return StageData::StageDataList.Find(&StageData::mode, mode); }

std::vector<const StoreData*> GetStoreDataList(E_StoreCategory category) {
  return StoreData::StoreDataList.Where(
      [&](const StoreData& row) { return row.category == category && !IsPriceHidden(row) && IsUnLock(row); });
}

const StoreData* GetRecommendCrystalPackage(int price) {
  // With a price of 500, 120 crystals held and 100 unclaimed, 280 are needed; of packages with
  // 100, 300 and 1000 the one with 300 is chosen, if prices rise with the amounts.
  const BigNumber need = price - GameRoot::UDS().GetItemCount(E_ItemType::Crystal) - UnclaimedFirstPurchaseCrystals();
  const std::vector<const StoreData*> packages = CheapestFirst(E_StoreCategory::Crystal);
  for (const StoreData* package : packages) {
    // Only the first reward of a package is compared, so its position in the list matters.
    if (RewardData::RewardDataMap.at(package->reward_list.at(0)).amount >= need) return package;
  }
  // When no package is enough, the last in price order is still offered; null means that the shop
  // lists none.
  return packages.empty() ? nullptr : packages.back();
}

const StoreData* GetRecommendItemPackage(E_ItemType type, BigNumber cost) {
  const BigNumber need = cost - GameRoot::UDS().GetItemCount(type);
  // A single reward must cover the whole need; amounts are not added up, so two rewards of 30 do
  // not meet a need of 50.
  const auto coversNeed = [&](int rewardIdx) {
    const RewardData& reward = RewardData::RewardDataMap.at(rewardIdx);
    return reward.type == type && reward.amount >= need;
  };
  for (const StoreData* package : CheapestFirst(E_StoreCategory::Package)) {
    if (package->banner && IsSale(*package) && std::ranges::any_of(package->reward_list, coversNeed)) return package;
  }
  // Unlike the crystal packages, there is no fallback to one that falls short.
  return nullptr;
}

std::vector<const EventOneTimeData*> GetOneTimeFloorDatas() {
  // Not through the getter: a season that is starting asks for its floors.
  const std::optional<EventOneTimeRecord>& record = GameRoot::UDS().GetUD().EventOneTimeRecord;
  // The record alone is not enough: it can exist before it is initialised or while the event is
  // closed.
  if (!Conditions::IsOpenOneTimeEvent() || !record || !record->IsInit) return {};
  // Two groups of floors alternate: season 3 uses group 1, season 4 group 2.
  return EventOneTimeData::EventOneTimeDataList.Where(&EventOneTimeData::group, IsOddSeason(*record) ? 1 : 2);
}

int GetOneTimeEventGroup() {
  const std::vector<const EventOneTimeData*> floors = GetOneTimeFloorDatas();
  // Without floors the answer is 1, so it does not tell whether the event is open.
  return floors.empty() ? 1 : floors.front()->group;
}

E_ItemType GetOneTimeEventTicketType() {
  const EventOneTimeRecord* record = GameRoot::UDS().GetOneTimeRecord();
  if (!record) return E_ItemType::None;
  // Follows the same odd and even split as the floors, so ticket A belongs to group 1 and ticket B
  // to group 2. The two must change together.
  return IsOddSeason(*record) ? E_ItemType::OneTime_Ticket_A : E_ItemType::OneTime_Ticket_B;
}

std::vector<E_GearType> GetPlanetWeaponTypes() { return {kPlanetWeapons.begin(), kPlanetWeapons.end()}; }

std::vector<const PassData*> GetPassDatas() {
  const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (!pass) return {};
  // A season without rows of its own gives an empty list, just like a closed pass.
  return PassData::PassDataList.Where(&PassData::group, pass->Season);
}

std::vector<const AdventureQuestData*> GetAdventureQuestDatas(E_AdventureQuestCategory category) {
  return AdventureQuestData::AdventureQuestDataList.Where(&AdventureQuestData::category, category);
}

}  // namespace velkaro::Const
