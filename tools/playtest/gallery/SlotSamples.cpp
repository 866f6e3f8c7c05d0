/*
 * Shows the slot machine after a spin and the popups for gear and the jackpot advert. The machine
 * is reached by script, as a player would tap to it, while the popups are added directly and
 * handed fixed data. Waits at the end of a sample let its screen move on before the function
 * returns.
 */
#include "game/shell/popups/PopupManager.h"
#include "game/slots/popups/GearLevelUpPopup.h"
#include "game/slots/popups/NewGearOpenPopup.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

using enum E_GearType;

void OpenMachine(Driver& game) {
  game.Run(R"(give Coin_A 9000
              progress 0 2 2
              wait 1
              wait-tap Btn_Tab_SlotMachine
              wait 1)");
}

void PayJackpot(Driver& game) {
  OpenMachine(game);
  game.Run("wait-tap Btn_Spin\n wait 4.5");
}

void LevelUp(Driver& game) {
  // Two widths of number are covered: MachineGun's pair is 0 and 2, while RobotFactory's, 98 and
  // 104, goes from two digits to three.
  PopupManager::Instance()
      .Add<GearLevelUpPopup>("PopupUpgradeLevelUp")
      .SetLevelMap({{MachineGun, {0, 2}}, {RobotFactory, {98, 104}}});
  game.Wait(0.3f);
}

void NewGears(Driver&) { PopupManager::Instance().Add<NewGearOpenPopup>("PopupNewGearOpen").SetNewGearList({Missile}); }

/// Three at once, as the second galaxy brings them, with the longest name of all among them.
void ThreeNewGears(Driver&) {
  PopupManager::Instance()
      .Add<NewGearOpenPopup>("PopupNewGearOpen")
      .SetNewGearList({DiceBuster, MrDynamite, DoublePang});
}

void LuckySpin(Driver& game) {
  PopupManager::Instance().Add("PopupSpinJackpotAd");
  game.Wait(1);
}

const GallerySample kSamples[] = {
    {"Fragment_SlotMachine", PayJackpot},      {"PopupUpgradeLevelUp", LevelUp},  {"PopupNewGearOpen", NewGears},
    {"PopupNewGearOpen_Three", ThreeNewGears}, {"PopupSpinJackpotAd", LuckySpin},
};

}  // namespace
}  // namespace velkaro
