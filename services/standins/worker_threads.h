#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvell {

/// The threads that a local service answers on, each running one piece of work. None is waited for while the game
/// runs: they are joined when the service goes, or when a test needs their answers in.
class WorkerThreads {
 public:
  WorkerThreads() = default;
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;
  ~WorkerThreads() { JoinAll(); }

  void Start(std::function<void()> work);
  /// Waits for all that have been started, including those that they start.
  void JoinAll();

 private:
  std::mutex mutex;
  std::vector<std::thread> threads;
};

}  // namespace orvell
