#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// The Board tab's draw: one module or ten, for planet cores.
class BoardFragment_Gacha final : public Component {
 public:
  static ui::Element Describe();

  void OnClickSummon(int count);

  Ref<Label> summon1CostText;
  Ref<Label> summon10CostText;

 private:
  void Start() override;
};

}  // namespace velkaro
