#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Element.h"

namespace velkaro {

struct AdventureQuestData;

/// A pass quest: daily or for the season, paying pass points.
class Item_AdventurePassQuest final : public Component {
 public:
  /// The row of the quest at `index` in the list, whose button is named after it.
  static ui::Element Describe(int index);

  Ref<Node> daiilyContainer;
  Ref<Node> specialContainer;
  Ref<Node> clearContainer;
  Ref<Label> titleDaily;
  Ref<Label> countDaily;
  Ref<Label> pointDaily;
  /// Off for a quest that counts by playing on, which has nowhere to fly to.
  Ref<Node> rowButton;

  void UpdateSlot(const AdventureQuestData& data);
  void OnClick();
  void MoveToTarget();

 private:
  const AdventureQuestData* questData = nullptr;
};

}  // namespace velkaro
