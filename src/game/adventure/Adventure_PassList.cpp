/*
 * Sizes and fills the pass's gauge, scrolls to a level's row and keeps each row's disc in step
 * with its slot. All of it rests on one row pitch, the row height plus the gap.
 */
#include "game/adventure/Adventure_PassList.h"

#include <algorithm>

#include "game/adventure/AdventurePassRules.h"
#include "game/adventure/Item_AdventurePass.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

constexpr float kRowHeight = Item_AdventurePass::kHeight;
constexpr float kRowGap = Adventure_PassList::kRowGap;

// The last row has no gap after it: three rows of 166 with gaps of 8 take 3 * 174 - 8 = 514.
float RowsHeight(int rows) { return rows * (kRowHeight + kRowGap) - kRowGap; }

}  // namespace

void Adventure_PassList::UpdatePassProgress() {
  const int rows = static_cast<int>(Const::GetPassDatas().size());
  passProgress->node.Get<RectTransform>().SetHeight(RowsHeight(rows));
  passProgress->SetValue(adventure::PassGaugeShare(adventure::CurrentPass().Level, rows));
}

void Adventure_PassList::CentreOnLevel(int level) {
  const auto row = std::ranges::find(dataList, level, &PassData::level);
  if (row == dataList.end()) return;
  const float middle = topOffset + (kRowHeight + kRowGap) * static_cast<float>(row - dataList.begin()) + kRowHeight / 2;
  // The view's size and MaxOffset are read next, so the layout must be current first.
  LayOutNow(node);
  scrollView->SetOffset(std::clamp(middle - node.GetRect()->Size().y / 2, 0.0f, scrollView->MaxOffset()));
}

void Adventure_PassList::SetItemPosition(RectTransform& slot, int index) const {
  RecycleScrollView::SetItemPosition(slot, index);
  // The disc is not a child of the slot, so it has to be moved along here.
  slot.node.Get<Item_AdventurePass>().disc->SetLocalPosition(slot.node.LocalPosition());
}

float adventure::PassGaugeShare(int level, int rows) {
  if (rows <= 0) return 0;
  // The gold ends in the gap below the level's row, and the dark share lies under it.
  const float reached = (kRowHeight + kRowGap) * static_cast<float>(std::max(level, 0)) - kRowGap / 2;
  // Level 1 of 3 reaches 174 - 4 = 170, leaving (514 - 170) / 514, about 0.67, dark. Level 0 and
  // the last level overshoot and are clamped to 1 and 0.
  return Clamp01((RowsHeight(rows) - reached) / RowsHeight(rows));
}

}  // namespace velkaro
