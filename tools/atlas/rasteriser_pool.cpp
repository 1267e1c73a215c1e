/*
 * Runs one rasteriser process for each queued file, with at most `jobs` alive at a time. `Add`
 * only notes the pair; `Finish` starts the processes in that order, collects them as they end and
 * reports the failures together, so one bad drawing does not keep the others from being made.
 */
#include "tools/atlas/rasteriser_pool.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <map>
#include <stdexcept>

extern char** environ;

namespace orvell::atlas {

void RasteriserPool::Add(std::filesystem::path svg, std::filesystem::path png) {
  queue.emplace_back(std::move(svg), std::move(png));
}

void RasteriserPool::Finish() {
  std::map<pid_t, std::filesystem::path> running;
  std::string failures;
  const auto waitForOne = [&] {
    int status = 0;
    // This takes any child of the program, so one that was not started here is passed over below.
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) throw std::runtime_error(fmt::format("waiting for the rasteriser: {}", std::strerror(errno)));
    const auto found = running.find(done);
    if (found == running.end()) return;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += fmt::format("\n  {}", found->second.string());
    running.erase(found);
  };
  for (const auto& [svg, png] : queue) {
    while (std::ssize(running) >= jobs) waitForOne();
    std::string output = png.string();
    std::string input = svg.string();
    std::string flag = "-o";
    // The arguments point into the strings above, which must live until the spawn returns; the
    // null ends the list.
    std::vector<char*> arguments{program.data(), flag.data(), output.data(), input.data(), nullptr};
    pid_t child = 0;
    // The error is the return value, not `errno`.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
      throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(error)));
    }
    running.emplace(child, svg);
  }
  while (!running.empty()) waitForOne();
  queue.clear();
  if (!failures.empty()) throw std::runtime_error("the rasteriser failed on" + failures);
}

}  // namespace orvell::atlas
