#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orvell {

/// Tells whether the `Tracked` that gave it out is still there.
struct Ticket {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsValid() const { return generations[index] == generation; }
  bool operator==(const Ticket&) const = default;

  /// By index. The first entry never matches, which makes an empty ticket invalid.
  static const std::uint32_t* generations;
};

/// The base of whatever a `Handle` can refer to. Main thread only.
class Tracked {
 public:
  Tracked() { Enrol(); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { Retire(); }

  Ticket GetTicket() const { return ticket; }
  bool IsDestroyed() const { return !ticket.IsValid(); }

 protected:
  /// Every handle reads as empty from now on.
  void Retire();
  /// Voids the tickets given out so far, and goes on with a new one.
  void Renew() {
    Retire();
    Enrol();
  }

 private:
  void Enrol();

  Ticket ticket;
};

/// A reference that reads as empty once its target has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* pointer) : target(pointer), ticket(pointer != nullptr ? pointer->GetTicket() : Ticket()) {}

  T* Get() const { return ticket.IsValid() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    assert(ticket.IsValid());
    return Get();
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target = nullptr;
  Ticket ticket;
};

}  // namespace orvell
