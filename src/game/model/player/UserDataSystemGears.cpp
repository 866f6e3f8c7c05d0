/*
 * Keeps gears with their chips and levels, and the queue of random seeds that draws are made from.
 * A chip added to a gear is at once put towards its next level. Seeds are appended at the back and
 * taken from the front, so the order of results is settled before a draw happens. Call
 * ReserveRandomSeeds before a paid draw, then GetRandomSeed for each seed needed.
 */
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Balancing.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr std::size_t kStoredSeedCount = 30;

int FreshSeed() { return Platform::Get().GetEntropy().FreshSeed(); }

}  // namespace

bool UserDataSystem::HaveGear(E_GearType type) const { return userData.Gears.contains(type); }

// A gear that is not held answers with the level of a fresh record, and the question adds no
// entry.
int UserDataSystem::GetGearLevel(E_GearType type) const { return userData.Gears.value_or(type, {}).Level; }

int UserDataSystem::GetGearChipCount(E_GearType type) const { return userData.Gears.value_or(type, {}).ChipCount; }

bool UserDataSystem::AddGearChip(E_GearType type) {
  // The first chip of a type creates its gear; otherwise the existing record is used.
  ChipRecord& gear = userData.Gears.try_emplace(type, ChipRecord{.GearType = type}).first->second;
  const int levelBefore = gear.Level;
  ++gear.ChipCount;
  LevelUpGear(type);
  return gear.Level > levelBefore;
}

// Pays for one level at most and keeps the chips left over. At a cost of 10, 12 chips become 2 and
// the level rises by one; 9 chips change nothing.
void UserDataSystem::LevelUpGear(E_GearType type) {
  ChipRecord* gear = FindValue(userData.Gears, type);
  if (!gear) return;
  const int cost = Balancing::GetGearLevelUpCost(gear->Level);
  if (gear->ChipCount < cost) return;
  gear->ChipCount -= cost;
  ++gear->Level;
}

std::map<E_ItemType, int> UserDataSystem::GetHeldGearChips() {
  std::map<E_ItemType, int> chips;
  for (const E_ItemType type : EnumValues<E_ItemType>()) {
    // Chip_Start and Chip_End are markers, not items, so both are left out.
    if (type <= E_ItemType::Chip_Start || type >= E_ItemType::Chip_End) continue;
    if (const int count = GetItemCount(type).ToInt(); count != 0) chips[type] = count;
  }
  return chips;
}

// Fills the queue in memory only; unlike ReserveRandomSeeds, it does not save.
void UserDataSystem::CheckRandomSeed() {
  while (userData.RandomSeeds.size() < kStoredSeedCount) userData.RandomSeeds.push_back(FreshSeed());
}

void UserDataSystem::ReserveRandomSeeds(int count) {
  // Enough seeds means no write. Otherwise the queue grows to at least 30: with 4 held, asking for
  // 10 gives 30 and asking for 50 gives 50.
  if (std::ssize(userData.RandomSeeds) >= count) return;
  // A seed made up during a draw would be lost with an unsaved game, and the draw rolled again after a restart. So
  // the queue is topped up, and written, before anything is paid.
  const auto wanted = std::max<std::size_t>(count, kStoredSeedCount);
  while (userData.RandomSeeds.size() < wanted) userData.RandomSeeds.push_back(FreshSeed());
  Save(true);
}

int UserDataSystem::GetRandomSeed() {
  // A fallback for a draw made without a reservation. Such a seed was never stored, so the result
  // cannot be repeated from the saved record.
  if (userData.RandomSeeds.empty()) return FreshSeed();
  const int seed = userData.RandomSeeds.front();
  userData.RandomSeeds.pop_front();
  return seed;
}

}  // namespace velkaro
