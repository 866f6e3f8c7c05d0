/*
 * Decides which menus, events, offers and rewards the player may use at the moment of the call.
 * Opening rules mostly go through HasReached, which compares the player's place in Stage mode with
 * a fixed Position or with one read from the cloud settings, and timed rewards add a minimum wait
 * since a recorded date. The ad-skip functions choose between two package ladders by past
 * purchases. GetOpenContentsList turns the same positions round, to tell what the level after the
 * given one makes available.
 */
#include "game/model/rules/Conditions.h"

#include <algorithm>
#include <array>

#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Const.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace velkaro::Conditions {
namespace {

/// A level of Stage mode, its stage counted through all chapters.
struct Position {
  std::int64_t stage;
  std::int64_t level;

  // Members compare in the order they are declared, so the stage decides before the level: 2-1
  // ranks above 1-6. HasReached relies on this order of the fields.
  auto operator<=>(const Position&) const = default;
};

constexpr Position kFeverOpens{1, 3};
constexpr Position kGuideQuestsOpen{1, 3};
constexpr Position kJackpotOpens{1, 3};
constexpr Position kShopOpens{1, 4};
constexpr Position kDungeonOpens{1, 5};
constexpr Position kEquipmentOpens{2, 1};
constexpr Position kDiggersOpen{2, 4};

constexpr int kJackpotIntervalMinutes = 60;
constexpr std::array<std::string_view, 15> kFreeCashCountries{"AU", "AT", "BE", "FR", "DE", "IT", "JP", "NL",
                                                              "PL", "KR", "SE", "CH", "GB", "US", "CA"};

// Asks the cloud settings on each call, so this position, unlike the constants above, can change
// while the game runs.
Position AdventureOpens() {
  const AdventureOpenInfo info = GameRoot::Cloud().GetAdventureOpenInfo();
  return {info.open_stage, info.open_level};
}

bool HasReached(Position position) {
  UserDataSystem& player = GameRoot::UDS();
  return Position{player.GetStageWithChapter(), player.GetGameLevel(E_GameMode::Stage)} >= position;
}

/// The last level of a chapter is followed by itself.
Position After(int stage, int level) {
  if (level < Const::MAX_STAGE_LEVEL) return {stage, level + 1};
  if (stage < Const::MAX_STAGE) return {stage + 1, 1};
  return {Const::MAX_STAGE, Const::MAX_STAGE_LEVEL};
}

bool HaveMinutesPassed(int minutes, DateTime since) {
  // The exact number of minutes is enough. A date in the future gives a negative span, which fails
  // the positive waits used below.
  return TimeSystem::GetCurTime() - since >= TimeSpan::FromMinutes(minutes);
}

const UserData& Record() { return GameRoot::UDS().GetUD(); }

}  // namespace

bool Menu_IsEquipmentOpen() { return HasReached(kEquipmentOpens); }

bool Menu_IsSloMachineOpen() {
  UserDataSystem& player = GameRoot::UDS();
  // One of three signs is enough: a spin already made, a stage past the first, or more Coin_A than
  // the spin cost of 200.
  return !player.IsFirstSpin() || player.GetStageWithChapter() > 1 ||
         player.GetItemCount(E_ItemType::Coin_A) > Const::SLOTMACHINE_SPIN_COST;
}

bool Menu_IsDungeonOpen() { return HasReached(kDungeonOpens); }
bool Menu_IsShopOpen() { return HasReached(kShopOpens); }
bool Menu_IsDiggerOpen() { return HasReached(kDiggersOpen); }
bool Menu_IsBoardOpen() { return Menu_IsAdventureOpen(); }
bool Menu_IsAdventureOpen() { return HasReached(AdventureOpens()); }

bool Menu_IsAdventurePreOpen() {
  const AdventureOpenInfo info = GameRoot::Cloud().GetAdventureOpenInfo();
  return HasReached({info.pre_open_stage, info.pre_open_level});
}

bool IsOpenFeverTime() { return HasReached(kFeverOpens); }
bool IsGuideQuestOpen() { return HasReached(kGuideQuestsOpen); }

bool IsGearUnlock(E_GearType type) {
  const GearData* gear = GearData::GearDataList.Find(&GearData::gear_type, type);
  // A type with no row in the table counts as locked.
  return gear && IsUnlock(*gear);
}

bool IsOpenOneTimeEvent() { return Platform::Get().GetDevice().isReachable && Menu_IsDiggerOpen(); }

bool IsCanReceiveOneTimeEventTicket() {
  if (!IsOpenOneTimeEvent()) return false;
  const EventOneTimeRecord* record = GameRoot::UDS().GetOneTimeRecord();
  // The floor equal to the number of floors still qualifies: with 10 floors, a CurrentFloor of 10
  // passes and 11 does not.
  return record && std::ssize(Const::GetOneTimeFloorDatas()) >= record->CurrentFloor;
}

bool IsCanReceiveOfflineReward() {
  return Menu_IsEquipmentOpen() && HaveMinutesPassed(Const::MAX_OFFLINE_REWARD_TIME, Record().OfflineRewardDate);
}

bool IsAvailableSlotMachineJackpot() {
  return HasReached(kJackpotOpens) &&
         HaveMinutesPassed(kJackpotIntervalMinutes, Record().Ad_SlotMachineJackpotShownDate);
}

bool IsAvailableFreeItem() {
  return std::ranges::any_of(Const::GetStoreDataList(E_StoreCategory::Free),
                             [](const StoreData* product) { return IsAvailableFree(*product); });
}

bool IsLegacyAdSkipUser() {
  return std::ranges::any_of(Const::AD_SKIP_PACKAGE_LIST,
                             [](int index) { return GameRoot::UDS().IsPurchasedBefore(index); });
}

std::span<const int> GetCurrentAdSkipPackageList() {
  // Both lists have static storage, so the span stays valid after the return.
  // GetCurrentAdSkipFinalRewardIdx makes the same choice, which keeps the ladder and its final
  // reward together.
  if (IsLegacyAdSkipUser()) return Const::AD_SKIP_PACKAGE_LIST;
  return Const::AD_SKIP_PACKAGE_ADVANCED_LIST;
}

int GetCurrentAdSkipFinalRewardIdx() {
  return IsLegacyAdSkipUser() ? Const::AD_SKIP_FINAL_REWARD_IDX : Const::AD_SKIP_ADVANCED_FINAL_REWARD_IDX;
}

bool IsAvailableAdSkipPackage() {
  // The crystal event hides the package even from players who have seen it. Otherwise, one showing
  // keeps it available whether or not the shop is open.
  return !GameRoot::Cloud().IsCrystalEventEnabled() && (Record().IsAdSkipPackageShown || Menu_IsShopOpen());
}

bool IsAvailableFreeCash() {
  // The comparison is exact and relies on GetCountryCode returning capitals; an empty code matches
  // no country.
  return Menu_IsShopOpen() && std::ranges::count(kFreeCashCountries, Const::GetCountryCode()) > 0;
}

bool IsAvailableFreeCashDailyReward() {
  return IsAvailableFreeCash() && !Const::IsAlreadyDoToday(Record().FreeCashRewardDate);
}

std::vector<E_ContentsOpenType> GetOpenContentsList(int stage, int stageLevel) {
  using enum E_ContentsOpenType;
  if (GameRoot::UDS().GetChapter() > 0) return {};
  // Clearing 1-4 gives 1-5, where Dungeon_A opens; clearing 1-6 gives 2-1, where PlanetWeapon
  // opens.
  const Position next = After(stage, stageLevel);

  std::vector<E_ContentsOpenType> opened;
  const auto openAt = [&](Position position, E_ContentsOpenType content) {
    // Gears can share both a position and an open type, so the count keeps each type in the list
    // once, at its first place.
    if (position == next && content != None && std::ranges::count(opened, content) == 0) opened.push_back(content);
  };
  openAt(kDungeonOpens, Dungeon_A);
  openAt(kEquipmentOpens, PlanetWeapon);
  openAt(kDiggersOpen, Event);
  openAt(kDiggersOpen, Digger);
  openAt(AdventureOpens(), SpaceAdventure);
  openAt(AdventureOpens(), Board);
  for (E_GearCategory category : {E_GearCategory::PlanetWeapon, E_GearCategory::Default}) {
    for (const GearData* gear : GearData::GearDataList.Where(&GearData::gear_category, category)) {
      openAt({gear->unlock_stage, gear->unlock_level}, GetOpenType(*gear));
    }
  }
  return opened;
}

}  // namespace velkaro::Conditions
