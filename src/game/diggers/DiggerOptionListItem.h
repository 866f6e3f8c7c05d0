#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/DiggerEnums.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro {

class GradeIcon;

/// One bonus in a digger's info: what it does and by how much, the grade from which it counts, shaded until then,
/// and for the bonus that grows with levels what the next level adds.
class DiggerOptionListItem final : public Component {
 public:
  static ui::Element Describe();

  void SetData(int diggerIndex, int unlockGrade, E_DiggerOptionType optionType, float value, bool isUpgradeble);
  void SetData(int diggerIndex, int unlockGrade, E_SkillType optionType, float value, bool isUpgradeble);

  Ref<GradeIcon> unlockGradeIcon;
  Ref<Node> lockBgObj;
  Ref<Label> descText;
  Ref<Node> lockRoom;

 private:
  void Show(int diggerIndex, int unlockGrade, std::string_view optionName, float value, bool isWorkerOption,
            std::optional<E_DiggerOptionType> growingOption);
};

}  // namespace velkaro
