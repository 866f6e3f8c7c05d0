#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "game/model/tables/Cells.h"

namespace velkaro::Halvorn {

class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual void Load() = 0;
};

/// A table kept outside the game-data file: rows with a key text each, or two where `Key` is a pair. `Load` builds the
/// look-up from them, and throws at a key that does not parse. Of rows with one key, the first counts.
template <class Data, class Key>
class KeyedTable : public ILoader {
 public:
  /// Null when there is no such row.
  const Data* GetData(const Key& key) const {
    const auto found = dicData.find(key);
    return found != dicData.end() ? &DataList.at(found->second) : nullptr;
  }

  std::vector<Key> GetKeys() const {
    std::vector<Key> keys;
    for (const auto& [key, position] : dicData) keys.push_back(key);
    return keys;
  }

  void Load() override {
    dicData.clear();
    for (std::size_t i = 0; i < FirstKey.size(); ++i) {
      if constexpr (requires { typename Key::second_type; }) {
        const Key key(Parse<typename Key::first_type>(FirstKey[i]), Parse<typename Key::second_type>(SecondKey.at(i)));
        if (!dicData.emplace(key, i).second) {
          Log::Error("Duplicate key found: ({}, {}). Index: {}, Table: {}", key.first, key.second, i, Data::kSheetName);
        }
      } else {
        dicData.emplace(Parse<Key>(FirstKey[i]), i);
      }
    }
  }

  std::vector<std::string> FirstKey;
  std::vector<std::string> SecondKey;
  std::vector<Data> DataList;

 private:
  template <class T>
  static T Parse(const std::string& text) {
    if (const std::optional<T> key = Cell<T>::Parse(text)) return *key;
    throw std::invalid_argument(fmt::format("\"{}\" is no key of {}", text, Data::kSheetName));
  }

  /// Positions in DataList.
  std::map<Key, std::size_t> dicData;
};

}  // namespace velkaro::Halvorn
