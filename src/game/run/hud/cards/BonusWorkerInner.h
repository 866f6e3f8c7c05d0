#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace velkaro {

class Item_SkillCard;
struct SkillData;

/// The cards of the bonus offer: one for the workers, one for a gear and, if there is one, one for the planet weapon.
/// An adventure has no gears.
class BonusWorkerInner final : public Component {
 public:
  static constexpr int kMaxCards = 3;

  static ui::Element Describe(BonusWorkerInner& inner);

  void RefreshSkillCard();
  /// The rows on show, in order. A pool that has run dry gives none.
  const std::vector<const SkillData*>& GetSkills() const { return skills; }

 private:
  std::vector<Ref<Item_SkillCard>> skillCards;
  std::vector<const SkillData*> skills;
};

}  // namespace velkaro
