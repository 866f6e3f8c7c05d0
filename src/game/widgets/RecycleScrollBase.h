#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace velkaro {

/// All of `RecycleScrollView` that does not depend on the type of its records. Slot i of the pool always shows the
/// i-th record of a window around what is in view.
class RecycleScrollBase : public Component {
 public:
  explicit RecycleScrollBase(ui::Element slotTemplate = {}) : slotTemplate(std::move(slotTemplate)) {}

  ui::Element slotTemplate;
  /// Records that stay bound beyond the view, half of them on each side.
  int bufferCount = 5;
  float spacing = 0;
  int itemsPerRow = 1;
  float topOffset = 0;
  float bottomOffset = 0;
  /// Left of a grid's first column.
  float horizontalOffset = 0;
  /// A layer of the content, filling it, that holds the slots in place of the content itself: for a list that draws
  /// something of its own between its rows and what lies over them.
  Ref<Node> slotLayer;

  /// Rebinds if the window has moved.
  void UpdateVisibleItems();
  /// Rebinds everything.
  void ForceUpdate();
  /// The same after records have been added or changed in place.
  void RefreshData();
  /// Puts the record's row at the top.
  void ScrollToIndex(int index);
  /// The least movement that is looked at.
  void SetScrollThreshold(float threshold) { scrollThreshold = threshold; }

  virtual int GetDataCount() const = 0;
  float GetItemSize() const { return itemHeight; }
  float GetContentHeight() const;
  const std::vector<Ref<Node>>& GetSlotList() const { return slotList; }

 protected:
  void SetUp();
  Node& SlotParent() const { return slotLayer ? *slotLayer : scrollView->content->node; }
  void AdoptNewRecords();

  virtual int GetFirstVisibleIndex() const;
  virtual int GetLastVisibleIndex() const;
  virtual void SetItemPosition(RectTransform& slot, int index) const;

  Ref<ScrollView> scrollView = node.Get<ScrollView>();

 private:
  virtual Vec2 SizeOfSlot(Node& slot) const = 0;
  virtual void BindSlot(Node& slot, int index) = 0;

  void FinalUpdate() override;

  float GetRealViewHeight() const;
  float RowPitch() const { return itemHeight + spacing; }
  int RowsFor(int records) const { return (records + itemsPerRow - 1) / itemsPerRow; }
  int VisibleRows() const;
  void MeasureSlot();
  void FitContentAndPool();
  void AddSlot();
  void RefreshVisibleSlots();
  void OnScrollValueChanged(float position);

  std::vector<Ref<Node>> slotList;
  float scrollThreshold = 1;
  float itemWidth = 0;
  float itemHeight = 0;
  float cachedViewHeight = 0;
  float lastScrollPosition = 0;
  int tmpFirstVisibleIndex = -1;
  bool isDirty = true;
  bool isInitialized = false;
};

}  // namespace velkaro
