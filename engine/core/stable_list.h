#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/handle.h"

namespace orvell {

/// Objects in the order they joined, each of which keeps its place in the list (in the member `Place`), so that one
/// leaves in constant time however long the list is: its place is emptied, walks pass over empty places, and
/// `Close` closes them up, keeping the order. The owner closes the list where nobody walks it by place. An object
/// destroyed outright reads as an empty place too.
template <class T, std::size_t T::*Place>
class StableList {
 public:
  /// Walks the listed objects, passing over empty places.
  class Iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const StableList* list, std::size_t place) : list(list), place(place) { Skip(); }
    T* operator*() const { return list->At(place); }
    Iterator& operator++() {
      ++place;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return place == other.place; }

   private:
    void Skip() {
      while (place < list->places.size() && list->At(place) == nullptr) ++place;
    }

    const StableList* list = nullptr;
    std::size_t place = 0;
  };

  /// At the end.
  void Add(T& object) {
    object.*Place = places.size();
    places.emplace_back(&object);
    ++count;
  }
  /// Empties its place; nothing when it is not listed.
  void Remove(T& object) {
    const std::size_t place = object.*Place;
    if (place >= places.size() || places[place].Get() != &object) return;
    places[place] = nullptr;
    --count;
  }
  bool Contains(const T& object) const {
    const std::size_t place = object.*Place;
    return place < places.size() && places[place].Get() == &object;
  }
  /// Closes up the empty places, keeping the order, and tells each object its new place.
  void Close() {
    std::size_t kept = 0;
    for (const Handle<T>& held : places) {
      T* object = held.Get();
      if (object == nullptr) continue;
      object->*Place = kept;
      places[kept++] = held;
    }
    places.resize(kept);
    count = kept;
  }
  void clear() {
    places.clear();
    count = 0;
  }

  /// The listed objects, not counting those destroyed outright since the list was last closed.
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  /// The first listed object; null when there is none.
  T* front() const {
    const Iterator first = begin();
    return first == end() ? nullptr : *first;
  }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, places.size()); }

  /// Places, the empty ones too: a walk by place may add to the list and take off it as it goes.
  std::size_t Places() const { return places.size(); }
  /// The object at a place; null for an empty one.
  T* At(std::size_t place) const { return places[place].Get(); }

 private:
  std::vector<Handle<T>> places;
  std::size_t count = 0;
};

}  // namespace orvell
