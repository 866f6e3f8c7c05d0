#pragma once

#include "engine/render/Label.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

struct SkillData;

inline constexpr const char* kCheatPopup = "XXX_PopupCheat";

/// "XXX_PopupCheat": the developer's panel, which moves progress, currencies, the clock and the event records, and
/// drives a running game. It pauses the game while open. Each button carries a command number for `OnClickCheat`;
/// the gold ones act on a run and do nothing outside one. Built only into debug builds.
class XXX_ManagerPopup : public RootPopup {
 public:
  Ref<Label> currentTime;

  void OnClickCheat(int cheat);
  /// The current mode's level by one either way, across the ends of a stage.
  static void ModifyGame(int addedStage);
  /// The gear's own card, to the run, up to its limit.
  static void AddGear(E_GearType gearType);
  static void UpgradeGear(E_GearType gearType, const SkillData& data);

 private:
  void Awake() override;
  void RefreshTime();
  /// Whether the command is done with the panel, or leaves for the lobby, which closes it.
  bool Run(int cheat);
  static bool RunAdventure(int cheat);
  /// The map's first boss, to where the ship is. Only the adventure's scene has either.
  static void MoveBossToShip();
};

}  // namespace velkaro
