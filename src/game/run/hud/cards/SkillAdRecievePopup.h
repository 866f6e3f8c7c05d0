#pragma once

#include <vector>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Item_SkillCard;
struct SkillData;

/// "PopupIngameAdRecieve": shows the cards that the bonus offer has granted.
class SkillAdRecievePopup final : public RootPopup {
 public:
  static void Build(Node& root);

  /// Three at most.
  void SetData(const std::vector<const SkillData*>& skillDataList);

 private:
  void Awake() override;

  std::vector<Ref<Item_SkillCard>> skillCards;
};

}  // namespace velkaro
