/*
 * Hands out the player's season records, uses up event tickets and pays the daily free reward. The
 * record getters share CurrentSeason, so merely reading an open season can create its record or
 * start it afresh. UseOneTimeEventTicket builds on GetOneTimeRecord, while the daily reward keeps
 * just a date in the user data.
 */
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

constexpr int kFirstEventStage = 2;

// The pointer leads into `record` itself, so changes made through it reach the user data. While
// the season is closed it is null and the stored record stays as it was.
template <std::derived_from<SeasonRecord> Record>
Record* CurrentSeason(std::optional<Record>& record, bool isOpen) {
  if (!isOpen) return nullptr;
  if (!record) record.emplace();
  if (!record->IsInit || record->IsFinished()) record->Init();
  return &*record;
}

}  // namespace

EventOneTimeRecord* UserDataSystem::GetOneTimeRecord() {
  return CurrentSeason(userData.EventOneTimeRecord, GetStageWithChapter() >= kFirstEventStage);
}

AdventureRecord* UserDataSystem::GetAdventureRecord() {
  return CurrentSeason(userData.AdventureRecord, Conditions::Menu_IsAdventureOpen());
}

AdventurePassRecord* UserDataSystem::GetAdventurePassRecord() {
  return CurrentSeason(userData.AdventurePassRecord, Conditions::Menu_IsAdventureOpen());
}

CrystalEventRecord* UserDataSystem::GetCrystalEventRecord() {
  return CurrentSeason(userData.CrystalEventRecord, Conditions::Menu_IsShopOpen());
}

TicketUse UserDataSystem::UseOneTimeEventTicket() {
  EventOneTimeRecord* event = Conditions::IsOpenOneTimeEvent() ? GetOneTimeRecord() : nullptr;
  if (!event || event->TicketCount <= 0) return {};
  const auto floors = Const::GetOneTimeFloorDatas();
  const auto floor = std::ranges::find(floors, event->CurrentFloor, &EventOneTimeData::floor);
  // Once the current floor has no row, the ticket is kept.
  if (floor == floors.end()) return {};

  --event->TicketCount;
  ++event->UseCountTotal;
  // With a cost of 3, the first two uses only fill; the third resets the count and moves up a
  // floor.
  if (++event->UseCount < (*floor)->cost) return {.isFilling = true};
  event->UseCount = 0;
  ++event->CurrentFloor;
  return {.isFloorComplete = true};
}

bool UserDataSystem::CheckFreeCashDailyReward() {
  if (TimeSystem::IsLocalTime() || !Conditions::IsAvailableFreeCashDailyReward()) return false;
  userData.FreeCashRewardDate = TimeSystem::GetCurTime();
  AddItem(Conditions::Menu_IsDiggerOpen() ? Const::FC_DAILY_REWARD_WARP_CARD_IDX : Const::FC_DAILY_REWARD_COIN_IDX);
  return true;
}

}  // namespace velkaro
