/*
 * Keeps the entries in a linked list and appends new ones at its end, so iteration follows
 * insertion and an entry never moves. The constructor and operator[] insert through try_emplace,
 * which looks for the key first and so keeps keys unique. Look-ups go through find, which compares
 * keys from the front.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace velkaro {

/// A small map that iterates in insertion order, with the interface of std::map. Look-up is linear.
/// References to entries stay valid until those entries are erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    // The first of two equal keys wins: {{1, 5}, {1, 9}} leaves 1 with 5.
    for (const auto& [key, value] : initial) try_emplace(key, value);
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  iterator find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
  const_iterator find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  // Casting const away is sound because this overload runs only on a map that is not const.
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("The key is not in the map");
    return found->second;
  }
  // A missing key is added with a value-initialised Value, 0 for a number, so even reading this
  // way can grow the map.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  Value value_or(const Key& key, Value fallback) const {
    const auto found = find(key);
    return found != end() ? found->second : fallback;
  }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // When the key is present, its value stays and the arguments are not moved from.
    if (const auto found = find(key); found != end()) return {found, false};
    // Building both halves in place lets Value be a type that can be neither copied nor moved.
    return {entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }

  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    entries.erase(found);
    return 1;
  }
  iterator erase(const_iterator position) { return entries.erase(position); }
  void clear() { entries.clear(); }

  /// Order counts.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::list<value_type> entries;
};

}  // namespace velkaro
