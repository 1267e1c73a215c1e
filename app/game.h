#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/engine.h"

namespace orvell {

class Content;

/// The whole game: its content, its engine and everything that runs in it. Making a new one starts afresh.
class Game {
 public:
  /// Throws `ContentError` for bad content, `DataFolderInUse` when another game has the data folder and
  /// `std::invalid_argument` for a scene that the content lacks. `beforeScene` runs once the engine and its stores
  /// are there, before the first scene starts.
  Game(const Options& options, UtcTime now, const std::function<void()>& beforeScene = {});
  ~Game();

  /// Reads and checks the content folder. Throws `ContentError`.
  static std::shared_ptr<const Content> LoadContent(const Options& options);

  /// One frame, `seconds` of real time after the last.
  void Frame(double seconds) { engine->Frame(seconds); }
  Engine& GetEngine() { return *engine; }

 private:
  std::shared_ptr<const Content> content;
  std::optional<Engine> engine;
};

}  // namespace orvell
