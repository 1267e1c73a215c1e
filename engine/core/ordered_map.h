/*
 * Stores pairs in a vector and searches it from the front, so a lookup takes time in proportion to
 * the size. The other lookups all rest on the const `Find`. Adding or erasing may move the
 * entries, which voids pointers and references handed out earlier.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvell {

/// A small map that keeps its entries in the order in which they were added.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Keeps repeated keys as given; lookups then see the first of them.
  OrderedMap(std::initializer_list<Entry> list) : entries(list) {}

  const Value* Find(const auto& key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // The cast is sound because this map is not const; only the search went through a const view.
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  const Value& at(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("no such key");
  }
  Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(key, Value{}).second;
  }

  bool contains(const auto& key) const { return Find(key) != nullptr; }
  bool erase(const Key& key) {
    // The key is captured by copy, since the caller's may lie inside an entry that the erasure
    // moves.
    return std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace orvell
