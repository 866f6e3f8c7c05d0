#pragma once

#include <optional>
#include <vector>

#include "game/model/enums/Enums.h"
#include "game/model/ports/Port.h"

namespace velkaro {

struct StageData;

/// The run being played. The defaults are also the right answers between runs.
class RunPort : public Port<RunPort> {
 public:
  /// How many times the skill has been taken.
  virtual int GetSkillLevel(E_SkillType) const { return 0; }
  /// The summed value of every time the skill was taken.
  virtual float GetSkillValue(E_SkillType) const { return 0; }
  /// How many skills of the gear have been taken.
  virtual int GetGearUpgradeCount(E_GearType) const { return 0; }
  /// The gears in play, without the workers and the planet weapons.
  virtual std::vector<E_GearType> GetUpgradedGears() const { return {}; }
  virtual bool IsMaxSkillSlot() const { return false; }

  virtual const StageData* GetStageData() const { return nullptr; }
  /// Zero at the start, and negative as the board digs down.
  virtual float GetBoardY() const { return 0; }
  virtual int GetFeverPoint() const { return 0; }
  /// The share of its hit points that the boss has left; nothing when there is no boss, or no longer.
  virtual std::optional<float> GetBossHpRatio() const { return std::nullopt; }

  /// The player asks to leave the run.
  virtual void OnClickExit() {}

  /// Fades the whole of the run's interface out or in.
  virtual void HideUI() {}
  virtual void ShowUI() {}
  virtual bool IsActiveUI() const { return false; }
  /// Switches the heads-up display's object off or on.
  virtual void SetGameUIActive(bool /*active*/) {}
};

}  // namespace velkaro
