#pragma once

#include <sstream>

#include "game/run/RunTest.h"
#include "game/run/weapons/gears/FiverModeDrill.h"

namespace velkaro {

/// A firing range in a real run: the board stands over rows that never break, and only what a test mounts fires.
class WeaponTest : public RunTest {
 protected:
  static constexpr double kRowHp = 1e9;

  void EnterRange(float gap, std::string_view progress = "0 2 2") {
    Enter(progress);
    TheBoard().SetMoveEnable(false);
    TheBoard().PauseAllWorker();
    TheBoard().SetInvincible(true);
    for (const Ref<GearRoot>& gun : TheBoard().GetGears(E_GearType::MachineGun)) gun->node.SetActive(false);
    game.Wait(1);
    HardenRows();
    HoverAt(gap);
    game.Wait(0.2f);
  }

  /// Also starts the count of `Dealt` afresh.
  static void HardenRows() {
    for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) {
      row->Init(E_GroundType::Normal);
      row->SetMaxHp(BigNumber(kRowHp));
    }
  }

  static void HoverAt(float gap) { TheBoard().node.SetY(TopRow().GetTop() + gap); }

  static double Dealt() {
    double sum = 0;
    for (const Ref<Ground>& row : TheRun().GetGc().GetGroundList()) {
      if (row->node.IsActive()) sum += (row->GetMaxHp() - row->GetLeftHp()).ToDouble();
    }
    return sum;
  }

  /// `cards` are the endings of the gear's skill names, such as "Add Upgrade_A".
  void Take(E_GearType gear, const std::string& cards) {
    std::istringstream words(cards);
    for (std::string card; words >> card;) game.Run(fmt::format("skill {}_{}", gear, card));
  }

  /// Mounts the gear and takes `cards`. The first gun and the drill are on the board already, and are switched on.
  void Mount(E_GearType gear, const std::string& cards) {
    if (gear != E_GearType::MachineGun && gear != E_GearType::FeverModeDrill) return Take(gear, "Add " + cards);
    Node& fitted = *TheBoard().node.Find(EnumName(gear));
    if (gear == E_GearType::FeverModeDrill) fitted.SetLocalY(-FiverModeDrill::kDepth);
    fitted.SetActive(true);
    fitted.Get<GearRoot>().UpdateAttackDelay();
    Take(gear, cards);
  }

  /// Before the run: one weapon module, on the left, or its whole set.
  void EquipModule(E_GearType weapon, bool wholeSet) {
    const std::string set = EnumName(weapon).substr(std::string_view("BM_").size());
    game.Run("equip BM_" + set);
    if (wholeSet) game.Run(fmt::format("equip BM_{0}\nequip Machine_{0}\nequip Floor_{0}", set));
  }

  static double HitOf(E_GearType gear) { return TheBoard().GetGears(gear).at(0)->GetDamage().ToDouble(); }
};

}  // namespace velkaro
