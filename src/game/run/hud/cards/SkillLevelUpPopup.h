#pragma once

#include "game/run/hud/cards/SkillSelectRootPopup.h"

namespace velkaro {

/// "PopupLevelUp": one of three cards.
class SkillLevelUpPopup final : public SkillSelectRootPopup {
 public:
  static void Build(Node& root);

 private:
  void Start() override;

  /// For the first game, once its scripted cards are over.
  Ref<Node> tipObj;
};

}  // namespace velkaro
