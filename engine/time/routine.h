#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/handle.h"
#include "engine/time/wait.h"

namespace orvell {

class RunningRoutine;

/// A function that can wait: `co_await Wait::RealSeconds(0.1);`, or `co_await` another routine. It does nothing
/// until `Component::StartRoutine` takes it. Pass its arguments by value, and do not make one from a lambda that
/// captures: neither would outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

    RunningRoutine* running = nullptr;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Reads as empty once the routine has ended or been stopped.
using RoutineHandle = Handle<RunningRoutine>;

}  // namespace orvell
