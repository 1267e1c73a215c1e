#include "engine/time/scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/time/time.h"

namespace orvell {
namespace {

/// Sums of frame times fall a hair short of the round figures that timers are set to.
constexpr double kSlack = 1e-6;
/// A shorter wait ends with the next frame in which its time moves.
constexpr double kShortest = 1e-4;

constexpr auto kLater = [](const auto& a, const auto& b) {
  return std::tie(a.due, a.order) > std::tie(b.due, b.order);
};

bool IsLive(const Scheduler::Timer& timer) { return timer.owner.IsValid() && timer.set.IsValid(); }

}  // namespace

void Scheduler::Arm(Timer timer) {
  if (vacant.empty()) {
    vacant.push_back(static_cast<std::uint32_t>(timers.size()));
    timers.emplace_back();
  }
  const std::uint32_t slot = vacant.back();
  vacant.pop_back();
  timers[slot] = std::move(timer);
  Enqueue(slot);
}

void Scheduler::RunStep() {
  ++steps;
  Run(Wait::Unit::Steps);
}

void Scheduler::RunFrame() {
  Run(Wait::Unit::Frames);
  Run(Wait::Unit::Seconds);
  Run(Wait::Unit::RealSeconds);
}

void Scheduler::RunFrameEnd() {
  ++frameEnds;
  Run(Wait::Unit::FrameEnds);
}

int Scheduler::LiveCount() const { return static_cast<int>(std::ranges::count_if(timers, IsLive)); }

double Scheduler::Now(Wait::Unit unit) const {
  switch (unit) {
    case Wait::Unit::Seconds:
      return Time::Now();
    case Wait::Unit::RealSeconds:
      return Time::RealNow();
    case Wait::Unit::Frames:
      return static_cast<double>(Time::FrameCount());
    case Wait::Unit::Steps:
      return steps;
    case Wait::Unit::FrameEnds:
      return frameEnds;
  }
  return 0;
}

void Scheduler::Enqueue(std::uint32_t slot) {
  const Wait wait = timers[slot].wait;
  Queue& queue = queues[static_cast<int>(wait.unit)];
  const double now = Now(wait.unit);
  // Counting from when the running timer was due keeps a chain of timers true at any frame rate.
  const double due = wait.amount >= kShortest ? queue.firingAt.value_or(now) + wait.amount : now + 2 * kSlack;
  queue.heap.push_back({due, nextOrder++, slot});
  std::ranges::push_heap(queue.heap, kLater);
}

void Scheduler::Run(Wait::Unit unit) {
  Queue& queue = queues[static_cast<int>(unit)];
  const double now = Now(unit);
  while (!queue.heap.empty() && queue.heap.front().due <= now + kSlack) {
    std::ranges::pop_heap(queue.heap, kLater);
    const Entry entry = queue.heap.back();
    queue.heap.pop_back();

    queue.firingAt = entry.due;
    if (IsLive(timers[entry.slot])) {
      Action action = std::move(timers[entry.slot].action);  // The call may move the timers.
      action();
      timers[entry.slot].action = std::move(action);
    }
    if (timers[entry.slot].repeats && IsLive(timers[entry.slot])) {
      Enqueue(entry.slot);
    } else {
      timers[entry.slot] = {};
      vacant.push_back(entry.slot);
    }
  }
  queue.firingAt.reset();
}

}  // namespace orvell
