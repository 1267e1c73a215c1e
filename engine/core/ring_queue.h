#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace orvell {

/// First in, first out, in one block that keeps its room: a queue that is filled and emptied all the time, as a
/// pool's free objects are, then asks for memory only when it grows past its largest yet.
template <class T>
class RingQueue {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const RingQueue* queue, std::size_t index) : queue(queue), index(index) {}
    const T& operator*() const { return queue->At(index); }
    const T* operator->() const { return &queue->At(index); }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, Iterator(queue, index + 1)); }
    bool operator==(const Iterator& other) const { return index == other.index; }

   private:
    const RingQueue* queue = nullptr;
    std::size_t index = 0;  ///< From the front.
  };

  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  const T& front() const { return slots[head]; }
  T& front() { return slots[head]; }

  void pop_front() {
    slots[head] = T();
    head = (head + 1) % slots.size();
    --count;
  }

  template <class... Arguments>
  void emplace_back(Arguments&&... arguments) {
    if (count == slots.size()) Grow();
    slots[(head + count) % slots.size()] = T(std::forward<Arguments>(arguments)...);
    ++count;
  }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count}; }

 private:
  const T& At(std::size_t index) const { return slots[(head + index) % slots.size()]; }

  void Grow() {
    std::vector<T> larger(std::max<std::size_t>(8, slots.size() * 2));
    for (std::size_t i = 0; i < count; ++i) larger[i] = std::move(slots[(head + i) % slots.size()]);
    slots = std::move(larger);
    head = 0;
  }

  std::vector<T> slots;
  std::size_t head = 0;
  std::size_t count = 0;
};

}  // namespace orvell
