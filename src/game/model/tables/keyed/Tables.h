#pragma once

#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "game/model/tables/keyed/KeyedTable.h"

namespace velkaro::Halvorn {

/// The keyed tables, one of each class. They come from the asset "Tables", which is read only when it is asked for.
class Tables : public ILoader {
 public:
  /// Reads the asset, anew at each call.
  static Task<> Create();
  static bool IsCreate() { return s_Instance != nullptr; }
  /// Null, with the reading started, until a `Create` has finished.
  static const Tables* Instance();

  /// Takes the place of any table of the same class.
  template <class T>
  void AddTable(T table) {
    std::erase_if(tableList, [](const auto& each) { return dynamic_cast<const T*>(each.get()) != nullptr; });
    tableList.push_back(std::make_unique<T>(std::move(table)));
  }

  /// Null when there is none.
  template <class T>
  const T* GetTable() const {
    for (const auto& table : tableList) {
      if (const auto* found = dynamic_cast<const T*>(table.get())) return found;
    }
    return nullptr;
  }

  void Load() override;

 private:
  static std::unique_ptr<Tables> s_Instance;

  std::vector<std::unique_ptr<ILoader>> tableList;
};

}  // namespace velkaro::Halvorn
