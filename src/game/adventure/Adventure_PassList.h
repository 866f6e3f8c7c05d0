#pragma once

#include "engine/ui/Slider.h"
#include "game/model/tables/PassData.h"
#include "game/widgets/RecycleScrollView.h"

namespace velkaro {

namespace adventure {

/// The dark share of the pass's gauge, from its bottom: the rows below the level reached.
float PassGaugeShare(int level, int rows);

}  // namespace adventure

/// The pass's levels, recycled through a few rows, with the gauge that runs down their discs. The rows lie in a layer
/// under the gauge, and their discs in one over it.
class Adventure_PassList final : public RecycleScrollView<PassData> {
 public:
  using RecycleScrollView::RecycleScrollView;

  static constexpr float kRowGap = 8;
  static constexpr float kPadding = 6;

  Ref<Slider> passProgress;
  Ref<Node> discContainer;

  void UpdatePassProgress();
  /// Brings the level's row to the middle of the view, as near as the ends allow.
  void CentreOnLevel(int level);

 private:
  void SetItemPosition(RectTransform& slot, int index) const override;
};

}  // namespace velkaro
