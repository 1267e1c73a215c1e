/*
 * Turns command lines into play. Each line is split into words, looked up in the command table and
 * answered with one line of JSON, and simulated time moves only while a command plays frames. Most
 * commands reach the game through `Advance`, which repeats `PlayFrame`: the added steps, the
 * display's events, then the game's own frame. `Measure` keeps a loop of its own so as to time the
 * last of these alone.
 */
#include "tools/playtest/playtest.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {

// Reads the word at `index` as a number, where word 0 is the command itself. Throws when the word
// is absent, is not a number throughout or is not finite, and `Answer` passes the message on.
double NumberArgument(const Playtest::Words& words, std::size_t index) {
  if (index >= words.size()) throw std::runtime_error(fmt::format("'{}' needs more arguments", words[0]));
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(words[index], &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // `stod` stops at the first character it cannot use, so "12px" reads 12 with 2 of 4 characters
  // used and is refused. It also accepts "nan" and "inf", which the second test turns away.
  if (used != words[index].size() || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("'{}' is not a number", words[index]));
  }
  return value;
}

Playtest::Playtest(Game& game, int framesPerSecond, Vec2 pictureSize)
    : game(game),
      picture(Display::Headless(static_cast<int>(pictureSize.x), static_cast<int>(pictureSize.y))),
      framesPerSecond(framesPerSecond) {
  // These handlers capture `this`, so the object must stay where it was built for as long as they
  // may run.
  AddEngineCommands();
}

void Playtest::Run(std::istream& input, std::ostream& output) {
  for (std::string line; std::getline(input, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // `endl` flushes each answer, so that a program at the other end of a pipe can wait for it
    // before it sends the next line.
    output << Answer(line).dump() << std::endl;
  }
}

// Starts from a success that the handler may add to. Words part at white space and there is no
// quoting, so an argument cannot contain a space.
Playtest::Json Playtest::Answer(const std::string& line) {
  Words words;
  std::istringstream split(line);
  for (std::string word; split >> word;) words.push_back(word);
  Json answer = {{"ok", true}};
  try {
    const auto command = commands.find(words.at(0));
    if (command == commands.end()) throw std::runtime_error(fmt::format("there is no command '{}'", words[0]));
    command->second(words, answer);
  } catch (const std::exception& error) {
    // A fresh object, so whatever the handler had already put in the answer is dropped. Frames it
    // had played stay played.
    return {{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

void Playtest::Advance(double seconds, const std::function<bool()>& until) {
  if (seconds < 0) throw std::runtime_error("time cannot run backwards");
  for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
    // Asked before each frame and not after the last, so a condition that already holds costs no
    // frame, and a caller must test it again to tell success from time run out.
    if (until && until()) return;
    PlayFrame();
  }
}

namespace {

/// The value below which `share` of the sorted samples lie.
double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // With 120 samples a share of 0.99 gives index 118, the second largest. The bound keeps a share
  // of 1 inside the vector.
  return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())))];
}

}  // namespace

// Does not go through `PlayFrame`, so it never waits for the wall clock, even after
// `KeepRealTime`. With no frames to play, every figure is 0.
void Playtest::Measure(double seconds, Json& answer) {
  std::vector<double> milliseconds;
  std::uint64_t allocations = 0;
  std::size_t batches = 0;
  for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
    // The bot's and the crowd's own work before the frame is the driver's, not the game's.
    for (const auto& step : beforeFrame) step();
    picture->PumpEvents();
    const std::uint64_t allocatedBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    game.Frame(FrameSeconds());
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    allocations += AllocationCount() - allocatedBefore;
    // The peak, where allocations are averaged: frames of 12, 15 and 9 batches answer 15.
    batches = std::max(batches, DrawList::Current().Batches().size());
  }
  answer["median_ms"] = Percentile(milliseconds, 0.5);
  answer["p99_ms"] = Percentile(milliseconds, 0.99);
  answer["allocations_per_frame"] =
      milliseconds.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(milliseconds.size());
  answer["batches"] = batches;
}

void Playtest::KeepRealTime() {
  realTimeStart = std::chrono::steady_clock::now();
  realTimeFrames = 0;
}

void Playtest::JumpClock(double seconds) {
  const auto jump = std::chrono::duration<double>(seconds);
  // Relative to the game's present UTC time, and rounded to the unit that `UtcTime` counts in.
  // Negative seconds go back; no frame is played.
  game.GetEngine().SetUtc(Time::Utc() + std::chrono::round<UtcTime::duration>(jump));
}

// The steps come first so that a finger the bot presses is already down when the game plays this
// frame.
void Playtest::PlayFrame() {
  for (const auto& step : beforeFrame) step();
  picture->PumpEvents();
  game.Frame(FrameSeconds());
  if (!realTimeStart) return;
  ++realTimeFrames;
  const std::chrono::duration<double> due(static_cast<double>(realTimeFrames) * FrameSeconds());
  // Each deadline is reckoned from the fixed start, so small errors do not add up: at 60 a second,
  // frame 120 is due 2 seconds in. A late frame does not sleep, which lets the following ones
  // catch up.
  std::this_thread::sleep_until(*realTimeStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(due));
}

// Press and release each get a frame; both within one would leave no frame with the finger down.
void Playtest::Tap(Vec2 point) {
  Input::Current().Press(0, point);
  Advance(FrameSeconds());
  Input::Current().Release(0, point);
  Advance(FrameSeconds());
}

void Playtest::ReportEngineState(Json& state) const {
  state["timeScale"] = Time::Scale();
  Json& buttons = state["buttons"] = Json::array();
  for (const ui::TappableButton& button : ui::TappableButtons()) {
    const Vec2 size = button.area.Size();
    buttons.push_back(
        {{"name", button.name}, {"x", button.area.min.x}, {"y", button.area.min.y}, {"w", size.x}, {"h", size.y}});
  }
  Json& texts = state["texts"] = Json::array();
  for (const ui::Text* text : Scene::Current().Root().GetAllInChildren<ui::Text>()) {
    // Any opacity above zero counts, judged by the text's own colour alone.
    if (text->IsRunning() && text->color.a > 0 && !text->Shown().empty()) texts.push_back(text->Shown());
  }
}

void Playtest::AddEngineCommands() {
  AddCommand("tap", [this](const Words& words, Json&) {
    // The word count tells the forms apart: two numbers are a point, one word is a name, and the
    // first button of that name is taken.
    if (words.size() == 3) {
      Tap({NumberArgument(words, 1), NumberArgument(words, 2)});
      return;
    }
    if (words.size() != 2) throw std::runtime_error("'tap' takes a button's name, or a point");
    for (const ui::TappableButton& button : ui::TappableButtons()) {
      if (button.name == words[1]) return Tap(button.area.Centre());
    }
    throw std::runtime_error(fmt::format("no button '{}' would take a tap now", words[1]));
  });
  AddCommand("shot", [this](const Words& words, Json&) {
    if (words.size() != 2) throw std::runtime_error("'shot' takes the file to write");
    picture->SavePng(words[1]);
  });
  AddCommand("state", [this](const Words&, Json& answer) {
    ReportEngineState(answer);
    // Added parts run after the engine's own, so one that writes the same key replaces its value.
    for (const auto& part : stateParts) part(answer);
  });
  AddCommand("measure", [this](const Words& words, Json& answer) { Measure(NumberArgument(words, 1), answer); });
  AddCommand("wait", [this](const Words& words, Json&) { Advance(NumberArgument(words, 1)); });
  AddCommand("clock", [this](const Words& words, Json&) { JumpClock(NumberArgument(words, 1)); });
  // The finger's lines take effect in the frame that follows each.
  const auto point = [this](const Words& words) {
    // Remembered because `release` takes no point and lifts the finger here. A word that is no
    // number throws before the assignment, so the old point stays.
    return finger = Vec2(NumberArgument(words, 1), NumberArgument(words, 2));
  };
  AddCommand("press", [this, point](const Words& words, Json&) {
    Input::Current().Press(0, point(words));
    Advance(FrameSeconds());
  });
  AddCommand("move", [this, point](const Words& words, Json&) {
    Input::Current().Move(0, point(words));
    Advance(FrameSeconds());
  });
  AddCommand("release", [this](const Words&, Json&) {
    Input::Current().Release(0, finger);
    Advance(FrameSeconds());
  });
  AddCommand("back", [this](const Words&, Json&) {
    Input::Current().SetBackHeld(true);
    Advance(FrameSeconds());
    // No frame follows, so the game sees the key let go only in the next frame that some later
    // line plays.
    Input::Current().SetBackHeld(false);
  });
}

}  // namespace orvell
