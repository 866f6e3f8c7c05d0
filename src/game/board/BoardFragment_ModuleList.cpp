#include "game/board/BoardFragment_ModuleList.h"

#include <unordered_set>

#include "game/board/Item_BoardModule.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

/// An `Item_BoardModule` cell.
constexpr float kCellWidth = 152;

}  // namespace

ui::Element BoardFragment_ModuleList::Describe(int columns) {
  return ui::Scroll(ui::Stack()).Do([columns](Node& view) {
    auto& list = view.Add<BoardFragment_ModuleList>(Item_BoardModule::Describe());
    list.itemsPerRow = columns;
    list.spacing = 8;
    list.topOffset = list.bottomOffset = 8;
  });
}

void BoardFragment_ModuleList::OnEnable() { UpdateAtEndOfFrame(); }

void BoardFragment_ModuleList::Start() { UpdateAtEndOfFrame(); }

Task<> BoardFragment_ModuleList::UpdateAtEndOfFrame() {
  co_await EndOfFrame();
  UpdateList();
}

void BoardFragment_ModuleList::SetTypeFilter(E_BoardModuleType type) {
  typeFilter = type;
  UpdateList();
}

std::vector<std::string> BoardFragment_ModuleList::GetModuleList() const {
  UserDataSystem& player = GameRoot::UDS();
  const BoardModuleRecord* main = filterRecord.empty() ? nullptr : player.GetBoardModule(filterRecord);
  const BoardModuleData* mainRow = main ? &BoardModuleData::BoardModuleDataMap.at(main->Index) : nullptr;

  // It holds every top-grade module, which may be most of them.
  const std::unordered_set<std::string_view> excluded(excludeList.begin(), excludeList.end());
  std::vector<std::string> modules;
  for (const BoardModuleRecord& module : player.GetUD().BoardModuleList) {
    const BoardModuleData& row = BoardModuleData::BoardModuleDataMap.at(module.Index);
    if (!filterRecord.empty()) {
      // A merge whose main module is gone has nothing to offer.
      if (!mainRow || row.type != mainRow->type || row.grade != mainRow->grade) continue;
      if (module.Uid == filterRecord || player.IsEquipBoardModule(module.Uid)) continue;
      if (excluded.contains(module.Uid)) continue;
    } else if (row.type != typeFilter) {
      continue;
    }
    modules.push_back(module.Uid);
  }
  return modules;
}

void BoardFragment_ModuleList::UpdateList() {
  UserDataSystem& player = GameRoot::UDS();
  struct Key {
    bool isNew;
    bool isEquipped;
    int level;
    int grade;
    int order;
  };
  std::vector<std::pair<Key, std::string>> keyed;
  for (std::string& uid : GetModuleList()) {
    const BoardModuleRecord& module = *player.GetBoardModule(uid);
    keyed.push_back({{module.IsNew, player.IsEquipBoardModule(uid), module.Level,
                      BoardModuleData::BoardModuleDataMap.at(module.Index).grade, static_cast<int>(keyed.size())},
                     std::move(uid)});
  }
  std::ranges::sort(keyed, [](const auto& a, const auto& b) {
    const Key& x = a.first;
    const Key& y = b.first;
    if (x.isNew != y.isNew) return x.isNew;
    if (x.isEquipped != y.isEquipped) return x.isEquipped;
    if (x.level != y.level) return x.level > y.level;
    if (x.grade != y.grade) return x.grade > y.grade;
    return x.order < y.order;
  });
  std::vector<std::string> sorted;
  sorted.reserve(keyed.size());
  for (auto& [key, uid] : keyed) sorted.push_back(std::move(uid));
  const float rowWidth = static_cast<float>(itemsPerRow) * kCellWidth + static_cast<float>(itemsPerRow - 1) * spacing;
  horizontalOffset = std::max(0.0f, (node.GetRect()->Size().x - rowWidth) / 2);
  UpdateDataSource(std::move(sorted));
}

}  // namespace velkaro
