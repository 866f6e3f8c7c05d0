/*
 * Lists the player's board modules as a grid of cells, identified by uid. `ShownModules` selects
 * them in one of two ways: by type, or, when `filterRecord` names a main module, as candidates to
 * merge with it. `UpdateList` then sorts the selection, centres the columns and hands the uids to
 * the base list.
 */
#include "game/board/BoardFragment_ModuleList.h"

#include <unordered_set>

#include "game/board/Item_BoardModule.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/widgets/ScrollCue.h"

namespace velkaro {
namespace {

/// An `Item_BoardModule` cell.
constexpr float kCellWidth = 152;

}  // namespace

ui::Element BoardFragment_ModuleList::Describe(int columns) {
  return theme::Cued(ui::Scroll(ui::Stack()).Do([columns](Node& view) {
    auto& list = view.Add<BoardFragment_ModuleList>(Item_BoardModule::Describe());
    list.itemsPerRow = columns;
    list.spacing = 8;
    list.topOffset = list.bottomOffset = 8;
  }),
                     {.fade = 80});
}

void BoardFragment_ModuleList::OnEnable() { UpdateAtEndOfFrame(); }

void BoardFragment_ModuleList::Start() { UpdateAtEndOfFrame(); }

// `UpdateList` reads the node's width, so the first fill waits until the end of the frame. Filters
// set earlier in that frame are taken in as well.
Task<> BoardFragment_ModuleList::UpdateAtEndOfFrame() {
  co_await EndOfFrame();
  UpdateList();
}

void BoardFragment_ModuleList::SetTypeFilter(E_BoardModuleType type) {
  typeFilter = type;
  UpdateList();
}

namespace {

// Both pointers lead into data owned elsewhere, so an entry must not be kept once the record
// changes.
struct Shown {
  const BoardModuleRecord* module;
  const BoardModuleData* row;
};

/// What the list shows, in the record's order: for the moment of the call, since the record may change.
std::vector<Shown> ShownModules(const BoardFragment_ModuleList& list) {
  UserDataSystem& player = GameRoot::UDS();
  const std::string& mainUid = list.filterRecord;
  const BoardModuleRecord* main = mainUid.empty() ? nullptr : player.GetBoardModule(mainUid);
  // `at` throws if a module's index has no row in the table.
  const BoardModuleData* mainRow = main ? &BoardModuleData::BoardModuleDataMap.at(main->Index) : nullptr;

  // It holds every top-grade module, which may be most of them.
  const std::unordered_set<std::string_view> excluded(list.excludeList.begin(), list.excludeList.end());
  std::vector<Shown> shown;
  for (const BoardModuleRecord& module : player.GetUD().BoardModuleList) {
    const BoardModuleData& row = BoardModuleData::BoardModuleDataMap.at(module.Index);
    if (!mainUid.empty()) {
      // A merge whose main module is gone has nothing to offer.
      if (!mainRow || row.type != mainRow->type || row.grade != mainRow->grade) continue;
      // The main module cannot be merged into itself, and equipped modules are not offered.
      if (module.Uid == mainUid || player.IsEquipBoardModule(module.Uid)) continue;
      if (excluded.contains(module.Uid)) continue;
    } else if (row.type != list.typeFilter) {
      continue;
    }
    shown.push_back({&module, &row});
  }
  return shown;
}

}  // namespace

// Gives the record's order, not the sorted order that `UpdateList` displays.
std::vector<std::string> BoardFragment_ModuleList::GetModuleList() const {
  std::vector<std::string> uids;
  for (const Shown& shown : ShownModules(*this)) uids.push_back(shown.module->Uid);
  return uids;
}

void BoardFragment_ModuleList::UpdateList() {
  UserDataSystem& player = GameRoot::UDS();
  struct Key {
    bool isNew;
    bool isEquipped;
    int level;
    int grade;
    int order;
    const BoardModuleRecord* module;
  };
  // Sorted by these keys and never by looking each module up again: the list may hold thousands.
  std::vector<Key> keyed;
  for (const auto& [module, row] : ShownModules(*this)) {
    // The size before the push is the entry's position in the record: 0 for the first, 1 for the
    // second.
    keyed.push_back({module->IsNew, player.IsEquipBoardModule(module->Uid), module->Level, row->grade,
                     static_cast<int>(keyed.size()), module});
  }
  std::ranges::sort(keyed, [](const Key& x, const Key& y) {
    // Earlier keys outweigh later ones: a new module at level 1 comes before an equipped one at
    // level 9. The sort is not stable, so `order` settles full ties and keeps the grid from
    // shuffling between updates.
    if (x.isNew != y.isNew) return x.isNew;
    if (x.isEquipped != y.isEquipped) return x.isEquipped;
    if (x.level != y.level) return x.level > y.level;
    if (x.grade != y.grade) return x.grade > y.grade;
    return x.order < y.order;
  });
  std::vector<std::string> sorted;
  sorted.reserve(keyed.size());
  for (const Key& key : keyed) sorted.push_back(key.module->Uid);
  // With 5 columns and a spacing of 8 a row is 5 × 152 + 4 × 8 = 792 wide. In a view of 832 that
  // leaves an offset of 20 on the left. A view narrower than the row gets 0 instead of a negative
  // offset.
  const float rowWidth = static_cast<float>(itemsPerRow) * kCellWidth + static_cast<float>(itemsPerRow - 1) * spacing;
  horizontalOffset = std::max(0.0f, (node.GetRect()->Size().x - rowWidth) / 2);
  UpdateDataSource(std::move(sorted));
}

}  // namespace velkaro
