#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/time/time.h"

namespace orvell {

class Content;
class Stores;

/// All that comes in from outside. The same setup and the same input give the same game.
struct EngineSetup {
  std::shared_ptr<const Content> content;
  std::filesystem::path dataFolder;  ///< Empty keeps nothing on disk.
  std::uint64_t seed = 0;
  UtcTime utc;
  bool developer = false;
};

/// Owns the scene and everything that serves it. There is one at a time.
class Engine {
 public:
  explicit Engine(EngineSetup setup);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// One frame, `realSeconds` after the last. The UTC clock moves on by as much.
  void Frame(double realSeconds);
  void SetUtc(UtcTime utc);

 private:
  void RunSteps();

  std::shared_ptr<const Content> content;  ///< Must outlast all that the engine's end releases.
  /// Made first, so that a data folder in use stops the start at once; gone last, saving what the end wrote.
  std::unique_ptr<Stores> stores;
};

}  // namespace orvell
