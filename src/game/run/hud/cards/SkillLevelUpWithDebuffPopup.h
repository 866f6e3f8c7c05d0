#pragma once

#include "game/run/hud/cards/SkillSelectRootPopup.h"

namespace velkaro {

class DynamicImage;

/// "PopupEventgameLevelUp": a gear's card or a buff, each of which comes with a debuff.
class SkillLevelUpWithDebuffPopup final : public SkillSelectRootPopup {
 public:
  static void Build(Node& root);

 private:
  void RefreshSkillCard() override;
  void AfterSelectSkill(const SkillData& skillData) override;
  void SetDebuffSkill();

  /// These four go by card slot.
  std::vector<Ref<Node>> debuffObjs;
  std::vector<Ref<Label>> debuffDescTexts;
  std::vector<Ref<DynamicImage>> debuffIcons;
  std::vector<const SkillData*> debuffs;
};

}  // namespace velkaro
