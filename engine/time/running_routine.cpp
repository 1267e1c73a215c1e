/*
 * Drives coroutines from the scheduler, each with a stack whose top is the routine now running.
 * Awaiting a `Wait` arms a timer that calls `Resume`; awaiting a routine pushes it, and `Resume`
 * runs it at once. Ended or stopped routines stay in the list until `Sweep`.
 */
#include "engine/time/running_routine.h"

#include <memory>

#include "engine/core/engine_local.h"
#include "engine/time/scheduler.h"

namespace orvell {
namespace {

// Held by pointer, so that a routine keeps its address, which promises and timers store, while the
// list grows.
auto& AllRoutines() { return EngineLocal<std::vector<std::unique_ptr<RunningRoutine>>>(); }

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  running->waiting = true;
  // The routine's own ticket stands in as the set, so stopping it voids the pending wake-up.
  EngineLocal<Scheduler>().Arm(
      {running->owner, running->GetTicket(), wait, false, [routine = running] { routine->Resume(); }});
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  running->Push(std::move(inner));
  return {};
}

RoutineHandle RunningRoutine::Start(const Tracked& owner, Routine routine) {
  RunningRoutine* running = AllRoutines().emplace_back(std::make_unique<RunningRoutine>()).get();
  running->owner = owner.GetTicket();
  running->Push(std::move(routine));
  running->Resume();
  return running;
}

void RunningRoutine::StopAllOf(const Tracked& owner) {
  for (const auto& routine : AllRoutines()) {
    if (routine->owner == owner.GetTicket()) routine->Stop();
  }
}

void RunningRoutine::Sweep() {
  std::erase_if(AllRoutines(), [](const auto& routine) { return routine->IsDestroyed() || !routine->owner.IsValid(); });
}

void RunningRoutine::Push(Routine routine) {
  routine.frame.promise().running = this;
  stack.push_back(std::move(routine));
}

void RunningRoutine::Resume() {
  waiting = false;
  while (!waiting && !stack.empty()) {
    // Copied out, because resuming may push an inner routine and move the stack's elements.
    const Routine::Frame frame = stack.back().frame;
    frame.resume();
    if (frame.done()) stack.pop_back();
  }
  if (stack.empty()) Stop();
}

}  // namespace orvell
