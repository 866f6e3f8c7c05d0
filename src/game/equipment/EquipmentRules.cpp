/*
 * Works out which weapon and stage each Equipment card stands for, whether the card is shown, and
 * how the mine's timer reads.
 */
#include "game/equipment/EquipmentRules.h"

#include <fmt/format.h>

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"

namespace velkaro::EquipmentRules {

E_GearType CardWeapon(int index) {
  return index >= 0 && index < std::ssize(Const::kPlanetWeapons) ? Const::kPlanetWeapons[index] : E_GearType::None;
}

int CardStage(int index) { return CardWeapon(index) == E_GearType::IronDragon ? 3 : index + 1; }

bool IsCardShown(E_GearType weapon, int stage) {
  if (weapon == E_GearType::None) return false;
  if (weapon == E_GearType::IronDragon) {
    return IsUnLock(StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX));
  }
  // Strictly greater, so the card of stage 3 appears at stage 4, once stage 3 is passed.
  return GameRoot::UDS().GetStageWithChapter() > stage;
}

std::string MiningCountdown(DateTime now, DateTime minedFrom) {
  constexpr int64_t kWaitSeconds = Const::MAX_OFFLINE_REWARD_TIME * 60;
  // Tested before the subtraction, which would otherwise give a huge negative elapsed time.
  if (minedFrom == DateTime::MaxValue()) return "--:--";
  const auto elapsed = static_cast<int64_t>((now - minedFrom).TotalSeconds());
  // With a wait of 90 minutes and 125 seconds gone, 5275 seconds are left, "87:55"; past the end
  // it stays "00:00".
  const int64_t left = std::max<int64_t>(kWaitSeconds - elapsed, 0);
  // Minutes and seconds only, however many minutes: two hours to go read "120:00".
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

}  // namespace velkaro::EquipmentRules
