#pragma once

#include <functional>
#include <vector>

#include "game/widgets/RecycleScrollBase.h"

namespace velkaro {

/// The component at the root of a cell of a `RecycleScrollView`.
template <class T>
class RecyclableScrollSlot : public Component {
 public:
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  /// Shows a record, in place of the one before. A tap on the slot calls `onClick` with it.
  virtual void UpdateSlot(const T& data, std::function<void(const T&)> onClick) = 0;
};

/// Shows a long list or grid of records through a small pool of slots. It sits on a vertical scroll view:
///   ui::Scroll(ui::Stack()).Flex().FillWidth().With<ModuleList>(ui::Widget<ModuleSlot>(DescribeSlot))
/// Records are copied, so the list holds values or ids.
template <class T>
class RecycleScrollView : public RecycleScrollBase {
 public:
  using RecycleScrollBase::RecycleScrollBase;

  /// Sets the view up. The first slots appear with `UpdateVisibleItems`.
  void SetDataSource(std::vector<T> list) {
    dataList = std::move(list);
    SetUp();
  }

  /// Replaces the records, and shows them at once.
  void UpdateDataSource(std::vector<T> list) {
    dataList = std::move(list);
    AdoptNewRecords();
  }

  void SetOnItemClick(std::function<void(const T&)> action) { onClickItemAction = std::move(action); }
  int GetDataCount() const override { return static_cast<int>(dataList.size()); }

 protected:
  std::vector<T> dataList;

 private:
  Vec2 SizeOfSlot(Node& slot) const override {
    const auto& cell = slot.Get<RecyclableScrollSlot<T>>();
    return {cell.Width(), cell.Height()};
  }

  void BindSlot(Node& slot, int index) override {
    // The record is copied, because the listener may well rebind the slot that holds it.
    slot.Get<RecyclableScrollSlot<T>>().UpdateSlot(dataList.at(index), Bind(*this, [this](T record) {
                                                     if (onClickItemAction) onClickItemAction(record);
                                                   }));
  }

  std::function<void(const T&)> onClickItemAction;
};

}  // namespace velkaro
