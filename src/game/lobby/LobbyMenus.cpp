/*
 * Answers, from the player's data and preferences, whether a lobby menu has a page, is open and
 * has something waiting. IsOpen needs both the page and the unlocking condition, while HasNotice
 * asks for neither, so a locked menu can have a notice too. Nothing is kept between calls, so the
 * answers follow the player's data.
 */
#include "game/lobby/LobbyMenus.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/slots/SlotMachine.h"
#include "game/slots/SlotRules.h"
#include "platform/Platform.h"

namespace velkaro::LobbyMenus {
namespace {

using enum E_LobbyMenu;

bool IsUnlocked(E_LobbyMenu menu) {
  switch (menu) {
    case Equipment:
      return Conditions::Menu_IsEquipmentOpen();
    case SlotMachine:
      return Conditions::Menu_IsSloMachineOpen();
    case Dungeon:
      return Conditions::Menu_IsDungeonOpen();
    case Shop:
      return Conditions::Menu_IsShopOpen();
    case Digger:
      return Conditions::Menu_IsDiggerOpen();
    case Board:
      return Conditions::Menu_IsBoardOpen();
    // Stage is open from the start; a menu without a case here, such as None, stays locked.
    default:
      return menu == Stage;
  }
}

bool CanAffordEarlySpin(UserDataSystem& player) {
  const int rate = Prefs().GetIntAmong("last_betting_rate", SlotRules::kBets[0], SlotRules::kBets);
  const BigNumber bet = Const::SLOTMACHINE_SPIN_COST * BigNumber(rate);
  // The whole bet must be covered, not one spin's base cost: at a rate of 5 that is five times
  // SLOTMACHINE_SPIN_COST. Past the first stage, coins alone give no notice.
  return player.GetStageWithChapter() == 1 && player.GetItemCount(E_ItemType::Coin_A) >= bet;
}

bool HasChipsToCollect(UserDataSystem& player) {
  if (player.GetHeldGearChips().empty()) return false;
  const auto* machine = Scene::FindComponent<velkaro::SlotMachine>();
  // With no machine in the scene, holding chips is enough; otherwise the machine has the last
  // word.
  return !machine || machine->HasChipsToCollect();
}

bool CanTakeStep(const DiggerRecord& digger) {
  const int copies = GameRoot::UDS().GetDiggerCount(DiggerData::DiggerDataMap.at(digger.Index).digger_type);
  // Summoning has one flat price in copies, while a digger already unlocked pays by its grade and
  // level.
  if (!digger.IsUnlock) return copies >= Const::DIGGER_SUMMON_COST;
  return BigNumber(copies) >= Balancing::GetDiggerCostWhatEver(digger.Grade, digger.Level);
}

}  // namespace

std::string PageKey(E_LobbyMenu menu) { return fmt::format("Fragment_{}", menu); }

// Stage needs no template because the lobby scene builds its page directly.
bool HasPage(E_LobbyMenu menu) { return menu == Stage || HasTemplate(PageKey(menu)); }

bool IsOpen(E_LobbyMenu menu) { return HasPage(menu) && IsUnlocked(menu); }

bool HasNotice(E_LobbyMenu menu) {
  UserDataSystem& player = GameRoot::UDS();
  switch (menu) {
    case Equipment:
      return Prefs().GetIntWithin("new_planet_weapon", 0, 0, Const::MAX_STAGE) != 0 ||
             (!player.GetPlanetWeaponList().empty() && player.GetEquipedPlanetWeapon() == E_GearType::None);
    case SlotMachine:
      return CanAffordEarlySpin(player) || HasChipsToCollect(player);
    case Dungeon:
      return player.GetItemCount(E_ItemType::Key_A) > BigNumber(0) &&
             !Const::IsAlreadyDoToday(player.GetGameRecord(E_GameMode::Dungeon_A).EnterDate);
    case Shop:
      return Conditions::IsAvailableFreeItem() ||
             (player.IsCrystalUser() && !Const::IsAlreadyDoToday(player.GetUD().OfferwallEnterDate));
    case Digger:
      return std::ranges::any_of(player.GetDiggerList(), CanTakeStep);
    default:
      return false;
  }
}

}  // namespace velkaro::LobbyMenus
