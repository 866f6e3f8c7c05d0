/*
 * Gallery samples of the board tab, each a script run through the Driver with no record touched
 * from C++. The scripts grant items, set the progress and then tap their way to the view, with
 * waits for it to settle. The grants come first because the progress command reloads the lobby if
 * it is showing, and the lobby then arrives with everything in place.
 */
#include "playtest/Command.h"

namespace velkaro {
namespace {

// Holds just the pointer, so a script must outlive its opener, as the literals and kRig do.
GallerySample::Opener Play(const char* script) {
  return [script](Driver& game) { game.Run(script); };
}

/// A rig with a full set of the speaker and a pile of spare parts.
constexpr const char* kRig = R"(give Coin_C 1000
  give Coin_B 2000
  give Upgrade_Core 40
  equip Machine_Speaker
  equip Floor_Speaker
  equip BM_Speaker
  equip BM_Speaker
  module Floor_Gun 4
  module Machine_Flamer 3
  module BM_Electro 2
  module BM_Forest
  module Machine_Magic
  progress 0 5 1
  wait 0.6
  tap Btn_Tab_Board
  wait 1)";

// A script has one command to a line, so a new step needs a line of its own.
const GallerySample kSamples[] = {
    {"Fragment_Board", Play(kRig)},
    {"Fragment_Board_Modules", Play(R"(module BM_Gun 9
      module BM_Speaker 2
      progress 0 5 1
      wait 0.6
      tap Btn_Tab_Board
      wait 0.6
      tap Btn_Board_Tab_Modules
      wait 1)")},
    {"Fragment_Board_ChooseSide", Play(R"(module BM_Speaker
      progress 0 5 1
      wait 0.6
      tap Btn_Tab_Board
      wait 0.6
      tap Btn_Board_Tab_Modules
      wait 0.6
      tap Item_BoardModule
      wait 0.6
      tap Btn_Board_Equip
      wait 1)")},
    {"PageGacha_Board", Play(R"(give Coin_C 500
      next-seed 3 4 5 6 7 8 9 10 11 12
      progress 0 5 1
      wait 0.6
      tap Btn_Tab_Board
      wait 0.6
      tap Btn_Board_Summon_10
      wait 6)")},
    {"PopupBoardInfo", Play(R"(give Upgrade_Core 40
      equip Machine_Speaker
      equip BM_Speaker
      module Floor_Speaker
      progress 0 5 1
      wait 0.6
      tap Btn_Tab_Board
      wait 0.6
      tap Btn_Board_Slot_Machine
      wait 0.8)")},
    {"PopupBoardMerge", Play(R"(give Coin_B 300
      module Floor_Gun 5
      progress 0 5 1
      wait 0.6
      tap Btn_Tab_Board
      wait 0.6
      tap Btn_Board_Tab_Modules
      wait 0.6
      tap Btn_Kind_Floor
      wait 0.6
      tap Item_BoardModule
      wait 0.6
      tap Btn_Board_Merge
      wait 0.6
      tap Item_BoardModule
      tap Item_BoardModule
      tap Item_BoardModule
      wait 0.6)")},
};

}  // namespace
}  // namespace velkaro
