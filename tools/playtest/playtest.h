#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/geometry.h"
#include "engine/platform/display.h"

namespace orvell {

/// Plays the game without a window, a line of standard input at a time. Time is simulated at a fixed frame rate and
/// runs as fast as it can.
class Playtest {
 public:
  using Json = nlohmann::ordered_json;
  using Words = std::vector<std::string>;
  /// Fills the answer's results, or throws `std::runtime_error` with what went wrong.
  using Command = std::function<void(const Words& words, Json& answer)>;

  /// Frames are built for a picture of `pictureSize` pixels, which the canvas fills as a window of that size would.
  Playtest(Game& game, int framesPerSecond, Vec2 pictureSize = {1080, 1920});

  /// Answers each line with one line of JSON, flushed, until the input ends.
  void Run(std::istream& input, std::ostream& output);
  /// One line's answer.
  Json Answer(const std::string& line);

  void AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }
  /// Runs before every frame that the driver plays.
  void AddBeforeFrame(std::function<void()> step) { beforeFrame.push_back(std::move(step)); }
  /// Adds to what `state` reports.
  void AddStatePart(std::function<void(Json& state)> part) { stateParts.push_back(std::move(part)); }

  /// Runs frames for that many seconds of real time; `until` stops early once it holds.
  void Advance(double seconds, const std::function<bool()>& until = {});
  double FrameSeconds() const { return 1.0 / framesPerSecond; }
  /// From now on each frame waits for its moment on the wall clock, so that a sound device hears the game at the
  /// pace that it plays.
  void KeepRealTime();

  /// The UTC clock jumps by that many seconds, either way.
  void JumpClock(double seconds);

 private:
  void AddEngineCommands();
  /// A press and a release at that point, each in a frame of its own.
  void Tap(Vec2 point);
  /// The engine's share of `state`: the time scale, and the buttons and texts that are shown.
  void ReportEngineState(Json& state) const;
  /// One frame of the game, with what runs before each.
  void PlayFrame();
  /// Frames built as usual, each timed and its allocations counted; `batches` is the most that a frame drew in.
  void Measure(double seconds, Json& answer);

  Game& game;
  /// Frames are built at the size of this picture and drawn into it only for `shot`.
  std::unique_ptr<Display> picture;
  int framesPerSecond;
  Vec2 finger{0};  ///< Where the last press or move put it.
  std::optional<std::chrono::steady_clock::time_point> realTimeStart;
  long realTimeFrames = 0;  ///< Played since `realTimeStart`.
  std::map<std::string, Command, std::less<>> commands;
  std::vector<std::function<void(Json&)>> stateParts;
  std::vector<std::function<void()>> beforeFrame;
};

/// The words of a command that must be numbers.
double NumberArgument(const Playtest::Words& words, std::size_t index);

}  // namespace orvell
