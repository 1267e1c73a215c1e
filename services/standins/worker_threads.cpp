/*
 * Starts threads under a lock and joins them in batches outside it.
 */
#include "services/standins/worker_threads.h"

namespace orvell {

void WorkerThreads::Start(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  threads.emplace_back(std::move(work));
}

void WorkerThreads::JoinAll() {
  for (;;) {
    std::vector<std::thread> started;
    {
      const std::lock_guard lock(mutex);
      // Swapping the batch out lets running work call Start meanwhile; the next round joins what
      // it added.
      started.swap(threads);
    }
    if (started.empty()) return;
    for (std::thread& thread : started) thread.join();
  }
}

}  // namespace orvell
