#pragma once

#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/Element.h"

namespace velkaro {

class DiggerSlotView;
class Item_Digger;

/// The lobby's Digger tab: the row of digger slots, a card for every digger of the table in a fixed order, and the
/// warps that draw copies for Warp_Card. The first visit gives 50 cards and points at the 10-warp, whose first use
/// follows a script.
class Fragment_Digger final : public Component {
 public:
  static constexpr int kGachaCost = 5;

  static void Build(Node& root);

  void SortList();
  void UpdateSlotView();
  Task<> CheckTutorial();
  Task<> OnClickSummon(int count);
  void OnClickSummon1() { OnClickSummon(1); }
  void OnClickSummon10() { OnClickSummon(10); }

  /// The cards in their order on screen.
  const std::vector<Ref<Item_Digger>>& GetDiggerList() const { return diggerList; }

  Ref<ScrollView> scrollRect;
  Ref<Node> summon10Button;
  Ref<Label> summon1CostText;
  Ref<Label> summon10CostText;
  Ref<Node> diggerContainer;
  std::vector<Ref<DiggerSlotView>> diggerSlotViews;

 private:
  void OnEnable() override;
  void Start() override;

  void LoadDiggers();
  void Refresh();

  std::vector<Ref<Item_Digger>> diggerList;
  bool isLoadDiggers = false;
};

}  // namespace velkaro
