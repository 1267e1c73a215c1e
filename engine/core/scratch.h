#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/engine_local.h"

namespace orvell {

namespace detail {

/// The lists that no `Scratch` holds at the moment, with the room that they have grown to.
template <class T>
struct ScratchLists {
  std::vector<std::vector<T>> free;
};

}  // namespace detail

/// A list for the length of one operation, lent by the running engine and given back, empty but with its room,
/// when it goes: what runs many times a frame, and may run again inside itself, then asks for no memory once warm.
template <class T>
class Scratch {
 public:
  Scratch() : lists(&EngineLocal<detail::ScratchLists<T>>()) {
    if (lists->free.empty()) return;
    items = std::move(lists->free.back());
    lists->free.pop_back();
  }
  ~Scratch() {
    if (lists == nullptr) return;
    items.clear();
    lists->free.push_back(std::move(items));
  }
  Scratch(Scratch&& other) noexcept : lists(std::exchange(other.lists, nullptr)), items(std::move(other.items)) {}
  Scratch& operator=(Scratch&&) = delete;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::vector<T>& operator*() { return items; }
  const std::vector<T>& operator*() const { return items; }
  std::vector<T>* operator->() { return &items; }
  const std::vector<T>* operator->() const { return &items; }
  operator const std::vector<T>&() const { return items; }  // NOLINT(google-explicit-constructor): reads as the list.

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  const T& operator[](std::size_t index) const { return items[index]; }

 private:
  detail::ScratchLists<T>* lists;
  std::vector<T> items;
};

}  // namespace orvell
