#pragma once

#include "game/run/hud/cards/SkillSelectRootPopup.h"

namespace velkaro {

/// "PopupDungeonLevelUp": several picks in a row, before a run against a boss.
class DungeonPreSelectPopup final : public SkillSelectRootPopup {
 public:
  static void Build(Node& root);

 private:
  void Awake() override;
  void UpdateSelectCount(int picksMade) override;

  Ref<Label> leftCountText;
  Ref<Label> leftCountDescText;
};

}  // namespace velkaro
