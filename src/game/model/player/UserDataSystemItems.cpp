/*
 * Reads and changes the amounts of all items, whichever part of the record keeps them. HolderOf
 * decides where an item belongs, and AddItem, ChangeItemCount and GetItemCount go by its answer.
 * Energy and keys are refilled daily without a timer: GetItemCount raises the amount while it is
 * read, and the first change stores it. Changes in soft currency are also reported for
 * attribution, after the new balance is in place.
 */
#include "base/Numbers.h"
#include "engine/scene/Action.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

using enum E_ItemType;

/// Where the record keeps an item.
enum class Holder { Inventory, Gears, PlanetWeapons, Diggers, EventTickets, AdventureInventory };

// The markers of gears, planet weapons and diggers lie outside their ranges, but those of the
// adventure items are included. Whatever matches no range belongs to the inventory.
Holder HolderOf(E_ItemType type) {
  if (type > Gear_Start && type < Gear_End) return Holder::Gears;
  // This leaves out the Hive, which shares its number with the start marker.
  if (type > PlanetWeapon_Start && type < PlanetWeapon_End) return Holder::PlanetWeapons;
  if (type > Digger_Start && type < Digger_End) return Holder::Diggers;
  if (type == OneTime_Ticket_A || type == OneTime_Ticket_B) return Holder::EventTickets;
  if (type >= Adventure_Only_Start && type <= Adventure_Only_End) return Holder::AdventureInventory;
  return Holder::Inventory;
}

BigNumber StoredCount(const std::map<E_ItemType, BigNumber>& inventory, E_ItemType type) {
  const BigNumber* count = FindValue(inventory, type);
  return count ? *count : BigNumber();
}

/// The count is topped up until the day's first entry has stored it.
BigNumber Refilled(BigNumber stored, int maximum, DateTime enterDate) {
  // With a maximum of 5 and no entry today, a stored 2 reads as 5 and a stored 8 stays 8. After
  // today's entry, 2 reads as 2.
  return Const::IsAlreadyDoToday(enterDate) ? stored : std::max(stored, BigNumber(maximum));
}

E_GameMode DungeonOf(E_ItemType key) {
  // Pairs keys and dungeons by their distance from the first of each, so both enums must keep the
  // same order: the key two after Key_A opens the dungeon two after Dungeon_A.
  return static_cast<E_GameMode>(static_cast<int>(E_GameMode::Dungeon_A) + static_cast<int>(key) -
                                 static_cast<int>(Key_A));
}

BigNumber AtEarningRate(E_ItemType type, int count) {
  // Whole-number amounts of Coin_A are multiples of the present earning amount: at 200, a count of
  // 3 means 600 coins. Other items are taken as they are.
  return type == Coin_A ? Balancing::GetEarningCoinAmount() * count : BigNumber(count);
}

bool IsSoftCurrency(E_ItemType type) { return type == Coin_A || type == Coin_B || type == Warp_Card; }

void ReportBalance(E_ItemType type) {
  // Sends the balance, not the change, so it must run after the item count has been updated.
  GameRoot::Attribution().SetSoftCurrency(EnumName(type), GameRoot::UDS().GetItemCount(type).ToInt64());
}

void SendAddItemAttributionLog(E_ItemType type) {
  if (!IsSoftCurrency(type)) return;
  Attempt("Failed to report a gain", [&] { ReportBalance(type); });
}

void SendSubItemAttributionLog(E_ItemType type, BigNumber amount) {
  if (!IsSoftCurrency(type)) return;
  Attempt("Failed to report a spending", [&] {
    ReportBalance(type);
    GameRoot::Attribution().TrackEvent("airbridge.spendCredits",
                                       {{"stage_type", GameRoot::Ads().StageType_ForAttribution()},
                                        {"stage_number", Const::GetStagePoint()},
                                        {"type", EnumName(type)},
                                        {"amount", ToAlphabet(amount)}});
  });
}

}  // namespace

// The amount the player can use now, refill included. Nothing is written here. A closed event or
// adventure gives zero.
BigNumber UserDataSystem::GetItemCount(E_ItemType type) {
  if (HolderOf(type) == Holder::EventTickets) {
    const EventOneTimeRecord* event = GetOneTimeRecord();
    return BigNumber(event ? event->TicketCount : 0);
  }
  if (HolderOf(type) == Holder::AdventureInventory) {
    const AdventureRecord* adventure = GetAdventureRecord();
    if (!adventure) return {};
    const BigNumber stored = StoredCount(adventure->AdventureInventory, type);
    if (type != Adventure_Energy) return stored;
    return Refilled(stored, Balancing::GetAdventureMaxEnergy(), adventure->EnterDate);
  }

  const BigNumber stored = StoredCount(userData.Inventory, type);
  if (type == Energy) return Refilled(stored, Balancing::GetMaxEnergy(), GetGameRecord(E_GameMode::Stage).EnterDate);
  if (type >= Key_A && type <= Key_E) {
    return Refilled(stored, Const::MAX_DUNGEONG_KEY, GetGameRecord(DungeonOf(type)).EnterDate);
  }
  // Fractions stay in the record but only whole units are shown, except for Coin_A, which keeps
  // its fraction.
  return type == Coin_A ? stored : stored.Truncate();
}

void UserDataSystem::AddItem(E_ItemType type, BigNumber count) {
  // For gears and planet weapons the item stands for owning the thing, so the count is not used
  // and an existing record stays untouched. Diggers receive the count as copies.
  switch (HolderOf(type)) {
    case Holder::Gears:
      userData.Gears.try_emplace(GetGearType(type), ChipRecord{.GearType = GetGearType(type)});
      break;
    case Holder::PlanetWeapons:
      UnlockPlanetWeapon(GetGearType(type));
      break;
    case Holder::Diggers:
      AddDigger(GetDiggerType(type), count.ToInt());
      break;
    default:
      ChangeItemCount(type, count);
  }
  SendAddItemAttributionLog(type);
}

void UserDataSystem::AddItem(E_ItemType type, int count) { AddItem(type, AtEarningRate(type, count)); }

// Wrapping the amount in BigNumber picks the overload that adds it as it is, so Coin_A rewards are
// not multiplied by the earning amount.
void UserDataSystem::AddItem(const RewardData& data) { AddItem(data.type, BigNumber(data.amount)); }

void UserDataSystem::AddItem(int rewardIdx) { AddItem(RewardData::RewardDataMap.at(rewardIdx)); }

// Does not check the balance, so the caller must know that there is enough.
void UserDataSystem::SubItem(E_ItemType type, BigNumber count) {
  ChangeItemCount(type, -count);
  SendSubItemAttributionLog(type, count);
}

void UserDataSystem::SubItem(E_ItemType type, int count) {
  // Modes without an entry item pass None, which costs nothing.
  if (type != None) SubItem(type, AtEarningRate(type, count));
}

void UserDataSystem::ChangeItemCount(E_ItemType type, BigNumber change) {
  const auto changeIn = [&](std::map<E_ItemType, BigNumber>& inventory) {
    // Starts from GetItemCount rather than the stored number, so a pending refill is not lost:
    // with a maximum of 5 and 0 stored, spending 1 stores 4.
    const BigNumber count = GetItemCount(type) + change;
    inventory[type] = count;
    // Listeners are told after the count is stored, so reading the item again gives them the same
    // state.
    ICAMng.InvokeOnItemChangedActions(type, count);
  };
  switch (HolderOf(type)) {
    case Holder::Inventory:
      changeIn(userData.Inventory);
      break;
    case Holder::AdventureInventory:
      if (AdventureRecord* adventure = GetAdventureRecord()) changeIn(adventure->AdventureInventory);
      break;
    case Holder::EventTickets:
      if (EventOneTimeRecord* event = GetOneTimeRecord()) {
        // Tickets are whole numbers, so the fraction of the change is dropped first. This path
        // does not call the item listeners.
        event->TicketCount = (BigNumber(event->TicketCount) + change.Truncate()).ToInt();
      }
      break;
    case Holder::Gears:
    case Holder::PlanetWeapons:
    case Holder::Diggers:
      break;
  }
}

// Removes the inventory entry only. An item with a daily refill reads as its maximum again if
// there was no entry today.
void UserDataSystem::ClearItem(E_ItemType type) { userData.Inventory.erase(type); }

bool UserDataSystem::IsSkipAds() { return GetItemCount(Skip_Ads) > 0; }

int UserDataSystem::GetRecordCount(E_RecordCountKeys key) const {
  const int* count = FindValue(userData.CountRecordMap, key);
  return count ? *count : 0;
}

void UserDataSystem::AddRecordCount(E_RecordCountKeys key, int count) {
  int& record = userData.CountRecordMap[key];
  record = SaturatingAdd(record, count);
}

}  // namespace velkaro
