#pragma once

#include <vector>

#include "engine/time/routine.h"

namespace orvell {

/// A routine that has been started, with the routines that it is waiting for.
class RunningRoutine : public Tracked {
 public:
  /// Runs it up to its first wait.
  static RoutineHandle Start(const Tracked& owner, Routine routine);
  static void StopAllOf(const Tracked& owner);
  /// Frees those that have ended or been stopped. Never while one is running.
  static void Sweep();

  /// One that stops itself runs on to its next wait.
  void Stop() { Retire(); }

 private:
  friend struct Routine::promise_type;

  void Push(Routine routine);
  void Resume();

  Ticket owner;
  std::vector<Routine> stack;
  bool waiting = false;
};

}  // namespace orvell
