/*
 * Scrolls long lists with a small pool of slot nodes that are moved and bound again as the window
 * of records shifts. SetUp measures a slot, sizes content and pool, and then listens to scrolling;
 * until it has succeeded, updates do nothing. Scrolling rebinds only when the first index changes,
 * so changes to the records themselves must go through RefreshData or ForceUpdate, which mark the
 * window dirty.
 */
#include "game/widgets/RecycleScrollBase.h"

#include "base/Log.h"

namespace velkaro {
namespace {

constexpr int kFewestSpareRows = 2;
constexpr int kFewestBoundRows = 4;

}  // namespace

void RecycleScrollBase::SetUp() {
  MeasureSlot();
  // Returning here leaves the list uninitialized, so AdoptNewRecords tries again next time; a
  // height of zero would also spoil the division in VisibleRows.
  if (itemHeight <= 0) return Log::Error("The slots of {} have no height: {}", node.name, itemHeight);

  LayOutNow(node);
  FitContentAndPool();
  // A repeated SetUp must not subscribe again, or each scroll would be handled twice.
  if (isInitialized) return ForceUpdate();
  scrollView->onValueChanged.Add(*this, &RecycleScrollBase::OnScrollValueChanged);
  isInitialized = true;
}

void RecycleScrollBase::AdoptNewRecords() {
  if (!isInitialized) SetUp();
  RefreshData();
}

void RecycleScrollBase::RefreshData() {
  if (!isInitialized) return;
  FitContentAndPool();
  const float end = std::max(GetContentHeight() - cachedViewHeight, 0.0f);
  // After the list shrinks, the old offset may lie past the end: content of 1000 in a view of 400
  // allows at most 600.
  if (scrollView->Offset() > end) scrollView->SetOffset(end);
  ForceUpdate();
}

void RecycleScrollBase::ForceUpdate() {
  isDirty = true;
  UpdateVisibleItems();
}

void RecycleScrollBase::ScrollToIndex(int index) {
  if (index < 0 || index >= GetDataCount()) return;
  scrollView->SetOffset(topOffset + RowPitch() * (index / itemsPerRow));
  ForceUpdate();
}

/// The view may get its height late, and changes it with the window.
void RecycleScrollBase::FinalUpdate() {
  if (isInitialized && GetRealViewHeight() != cachedViewHeight) RefreshData();
}

float RecycleScrollBase::GetContentHeight() const {
  return topOffset + RowsFor(GetDataCount()) * RowPitch() + bottomOffset;
}

float RecycleScrollBase::GetRealViewHeight() const { return node.GetRect()->Size().y; }

// Leaving out the spacing can overcount but not undercount: a view of 440 with slots of 100 gives
// 5 rows.
int RecycleScrollBase::VisibleRows() const { return static_cast<int>(std::ceil(cachedViewHeight / itemHeight)); }

void RecycleScrollBase::MeasureSlot() {
  Node& probe = ui::Element(slotTemplate).Hidden().AddTo(SlotParent());
  const Vec2 size = SizeOfSlot(probe);
  itemWidth = size.x;
  itemHeight = size.y;
  probe.Destroy();
}

void RecycleScrollBase::FitContentAndPool() {
  scrollView->content->SetHeight(GetContentHeight());
  cachedViewHeight = GetRealViewHeight();

  // The rows above the view come out of the spare ones, and the view may cut a row at each end.
  const int spareRows = std::max({kFewestSpareRows, RowsFor(bufferCount), RowsFor(bufferCount / 2) + 1});
  // With 5 visible rows, one record per row and a buffer of 5, the spare rows are the largest of
  // 2, 5 and 3, which makes 10 slots; a shorter list gets one slot per record.
  const size_t poolSize = std::min(itemsPerRow * (VisibleRows() + spareRows), GetDataCount());
  while (slotList.size() < poolSize) AddSlot();
  for (; slotList.size() > poolSize; slotList.pop_back()) {
    slotList.back()->SetActive(false);
    slotList.back()->Destroy();
  }
}

void RecycleScrollBase::AddSlot() {
  ui::Element slot = ui::Element(slotTemplate).Hidden().Size(itemWidth, itemHeight);
  if (itemsPerRow == 1) {
    slot.Anchor(anchor::kTop).FillWidth();
  } else {
    slot.Anchor(anchor::kTopLeft);
  }
  slotList.emplace_back(slot.AddTo(SlotParent()));
}

int RecycleScrollBase::GetFirstVisibleIndex() const {
  const int row = static_cast<int>((scrollView->Offset() - topOffset) / RowPitch());
  // With no top offset, an offset of 560 at a pitch of 110 is row 5; the 2 records buffered above
  // move the start to 3.
  return itemsPerRow * std::max(row - RowsFor(bufferCount / 2), 0);
}

int RecycleScrollBase::GetLastVisibleIndex() const {
  const int rows =
      std::max(kFewestBoundRows, VisibleRows() + kFewestSpareRows) + RowsFor(bufferCount - bufferCount / 2);
  return std::min(tmpFirstVisibleIndex + itemsPerRow * rows, GetDataCount()) - 1;
}

void RecycleScrollBase::UpdateVisibleItems() {
  if (!isInitialized) return;
  const int first = GetFirstVisibleIndex();
  if (first == tmpFirstVisibleIndex && !isDirty) return;
  // Must be stored before the refresh, since GetLastVisibleIndex counts from it.
  tmpFirstVisibleIndex = first;
  isDirty = false;
  RefreshVisibleSlots();
}

void RecycleScrollBase::RefreshVisibleSlots() {
  const int last = GetLastVisibleIndex();
  for (int index = tmpFirstVisibleIndex; const auto& slot : slotList) {
    slot->SetActive(false);
    if (index > last) continue;
    slot->SetActive(true);
    SetItemPosition(*slot->GetRect(), index);
    BindSlot(*slot, index++);
  }
}

void RecycleScrollBase::SetItemPosition(RectTransform& slot, int index) const {
  const float x = itemsPerRow == 1 ? 0 : horizontalOffset + (itemWidth + spacing) * (index % itemsPerRow);
  slot.node.SetLocalPosition({x, -(topOffset + RowPitch() * (index / itemsPerRow))});
}

void RecycleScrollBase::OnScrollValueChanged(float) {
  if (std::abs(scrollView->Offset() - lastScrollPosition) < scrollThreshold) return;
  // Recorded only when a movement is accepted, so slow scrolling adds up until it reaches the
  // threshold.
  lastScrollPosition = scrollView->Offset();
  UpdateVisibleItems();
}

}  // namespace velkaro
