#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/time/wait.h"

namespace orvell {

/// Runs the timers of every `Disposables` and wakes every routine.
class Scheduler {
 public:
  struct Timer {
    Ticket owner;
    Ticket set;  ///< The timer is void once either ticket is.
    Wait wait = 0;
    bool repeats = false;
    Action action;
  };

  void Arm(Timer timer);

  void RunStep();
  void RunFrame();
  void RunFrameEnd();

  int LiveCount() const;

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    std::uint32_t slot;
  };

  /// The timers that count in one unit, as a heap with the earliest on top.
  struct Queue {
    std::vector<Entry> heap;
    std::optional<double> firingAt;
  };

  double Now(Wait::Unit unit) const;
  void Enqueue(std::uint32_t slot);
  void Run(Wait::Unit unit);

  std::array<Queue, 5> queues;
  std::vector<Timer> timers;
  std::vector<std::uint32_t> vacant;
  std::uint64_t nextOrder = 0;
  double steps = 0;
  double frameEnds = 0;
};

}  // namespace orvell
