#pragma once

#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "game/model/enums/GearEnums.h"
#include "game/widgets/RecycleScrollView.h"

namespace velkaro {

/// The scrolling grid of owned board modules, by uid. In its normal mode it shows one kind; in the merge mode, the
/// modules that could be merged into `filterRecord`: the same kind and grade, not equipped, not chosen already.
/// New modules come first, then equipped ones, then by level and grade.
class BoardFragment_ModuleList final : public RecycleScrollView<std::string> {
 public:
  static constexpr int kColumns = 4;

  using RecycleScrollView::RecycleScrollView;

  /// The merge popup, narrower than the tab, takes fewer columns.
  static ui::Element Describe(int columns = kColumns);

  void UpdateList();
  std::vector<std::string> GetModuleList() const;
  /// In the order on screen.
  const std::vector<std::string>& GetShownList() const { return dataList; }
  void SetTypeFilter(E_BoardModuleType type);
  void SetMergeFilter(std::string uid) { filterRecord = std::move(uid); }
  void SetExcludeList(std::vector<std::string> uids) { excludeList = std::move(uids); }

  /// Empty in the normal mode.
  std::string filterRecord;
  std::vector<std::string> excludeList;
  E_BoardModuleType typeFilter = E_BoardModuleType::Weapon;

 private:
  void OnEnable() override;
  void Start() override;
  Task<> UpdateAtEndOfFrame();
};

}  // namespace velkaro
