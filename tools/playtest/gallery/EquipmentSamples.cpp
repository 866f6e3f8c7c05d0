/*
 * Opens the equipment tab and the planet weapon popups for the gallery. Most samples start from
 * Collector, which sets up one shared player, and then either tap through to the tab or add a
 * popup directly. Samples about a player without weapons leave Collector out, since it unlocks
 * three of them. Changes to the record come before the tab is opened, so that the tab is built
 * from them.
 */
#include "game/equipment/IronDragonBuyPopup.h"
#include "game/equipment/PlanetWeaponEquipPopup.h"
#include "game/equipment/PlanetWeaponInfoPopup.h"
#include "game/equipment/PlanetWeaponSkillRecievePopup.h"
#include "game/equipment/PlanetWeaponUpgradedPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

using enum E_GearType;

/// Halfway through the first galaxy, with a few weapons held and the first quests claimed.
void Collector(Driver& game) {
  UserDataSystem& player = GameRoot::UDS();
  game.Run("progress 0 4 3\ngive Coin_A 48000\ngive Coin_B 2600");
  // Each inner pair is level, then grade: Shell is at level 10 and grade 0, Volcano at level 6 and
  // grade 2. The samples below pick their weapon by these values, so a change here shows in
  // several of them.
  const std::pair<E_GearType, std::pair<int, int>> weapons[] = {{Hive, {3, 1}}, {Shell, {10, 0}}, {Volcano, {6, 2}}};
  for (const auto& [type, progress] : weapons) {
    // Unlocked first, because the record is then overwritten through the lookup. The assignment
    // replaces it whole, so fields not named here go back to their defaults.
    player.UnlockPlanetWeapon(type);
    *player.GetPlanetWeapon(type) = {.GearType = type, .Level = progress.first, .Grade = progress.second};
  }
  player.EquipPlanetWeapon(Shell);
  player.GetUD().PlanetWeaponQuestLevel = 4;
  // Also starts the offline mining, as the free-planet-coin command does.
  player.RecieveFreePlanetCoin();
  Prefs().SetInt("is_first_enter_planet_weapon", 1);
  Prefs().SetInt("new_planet_weapon", 4);
}

// Keeps its own copy of the string, so a caller may pass one built on the spot. The extra steps
// run once the tab has had 1.5 seconds to open.
GallerySample::Opener OnTab(std::string then) {
  return [then = std::move(then)](Driver& game) {
    Collector(game);
    game.Run("wait 0.5\ntap Btn_Tab_Equipment\nwait 1.5\n" + then);
  };
}

void Info(Driver& game, E_GearType type) {
  Collector(game);
  PopupManager::Instance().Add<PlanetWeaponInfoPopup>("PopupPlanetWeaponInfo").SetPlanetWeaponType(type);
}

// Skips Collector, and with it the two preferences that Collector sets.
void FirstVisit(Driver& game) { game.Run("progress 0 2 1\nwait 0.5\ntap Btn_Tab_Equipment\nwait 1.5"); }

void AllClaimed(Driver& game) {
  Collector(game);
  // One past the last row, in place of the 4 from Collector, so no quest is left to claim.
  GameRoot::UDS().GetUD().PlanetWeaponQuestLevel =
      static_cast<int>(PlanetWeaponQuestData::PlanetWeaponQuestDataList.size());
  game.Run("wait 0.5\ntap Btn_Tab_Equipment\nwait 1.5");
}

void Equip(Driver& game) {
  Collector(game);
  // Collector equips Shell, so Volcano is a weapon that is held but was not equipped there.
  PopupManager::Instance().Add<PlanetWeaponEquipPopup>("PopupPlanetWeaponEquip").SetWeaponType(Volcano);
}

void Evolved(Driver& game) {
  Collector(game);
  PopupManager::Instance().Add<PlanetWeaponUpgradedPopup>("PopupPlanetWeaponUpgraded").SetPlanetWeaponType(Volcano);
  game.Wait(1);
}

void SkillReceive(Driver& game) {
  Collector(game);
  PopupManager::Instance()
      .Add<PlanetWeaponSkillRecievePopup>("PopupPlanetWeaponSkillReceive")
      .SetData(PlanetWeaponQuestData::PlanetWeaponQuestDataList.at(1));
}

void DragonOffer(Driver& game) {
  // If the offer is unlocked at this progress, the command also marks it as shown, which keeps the
  // lobby from offering it a second time beside the popup added here.
  game.Run("progress 0 2 1");
  PopupManager::Instance()
      .Add<IronDragonBuyPopup>("PopupPlanetWeaponOpen", E_PopupType::DoNotClose)
      .SetStoreData(StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX));
}

/// A weapon that is not held yet shows its view.
GallerySample::Opener Preview(E_GearType type) {
  return [type](Driver& game) {
    game.Run("progress 0 6 6");
    PopupManager::Instance().Add<PlanetWeaponInfoPopup>("PopupPlanetWeaponInfo").SetPlanetWeaponType(type);
  };
}

const GallerySample kSamples[] = {
    {"PlanetWeapon_01", Preview(Hive)},
    {"PlanetWeapon_02", Preview(Shell)},
    {"PlanetWeapon_03", Preview(Volcano)},
    {"PlanetWeapon_04", Preview(IcicleMaker)},
    {"PlanetWeapon_05", Preview(GasGun)},
    {"PlanetWeapon_06", Preview(IronDragon)},
    {"Fragment_Equipment", OnTab("")},
    {"Fragment_Equipment_FirstVisit", FirstVisit},
    {"Fragment_Equipment_AllClaimed", AllClaimed},
    {"PopupPlanetWeaponInfo", [](Driver& game) { Info(game, Volcano); }},
    {"PopupPlanetWeaponInfo_Evolve", [](Driver& game) { Info(game, Shell); }},
    {"PopupPlanetWeaponEquip", Equip},
    {"PopupPlanetWeaponUpgraded", Evolved},
    {"PopupPlanetWeaponSkillList", OnTab("tap Btn_PlanetWeaponQuest\nwait 1")},
    {"PopupPlanetWeaponSkillReceive", SkillReceive},
    {"PopupPlanetInfo", OnTab("tap Btn_PlanetInfo")},
    {"PopupPlanetWeaponOpen", DragonOffer},
};

}  // namespace
}  // namespace velkaro
