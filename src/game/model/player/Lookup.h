// Searches shared by the player's records.
#pragma once

#include <algorithm>
#include <iterator>

namespace velkaro {

/// The first element whose field has the value, or null.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find(list, value, field);
  return found == std::end(list) ? nullptr : &*found;
}

template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class List, class Value>
bool IsListed(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::end(list);
}

}  // namespace velkaro
