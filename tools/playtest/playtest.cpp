#include "tools/playtest/playtest.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace orvell {

double NumberArgument(const Playtest::Words& words, std::size_t index) {
  if (index >= words.size()) throw std::runtime_error(fmt::format("'{}' needs more arguments", words[0]));
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(words[index], &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != words[index].size() || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("'{}' is not a number", words[index]));
  }
  return value;
}

Playtest::Playtest(Game& game, int framesPerSecond) : game(game), framesPerSecond(framesPerSecond) {
  AddEngineCommands();
}

void Playtest::Run(std::istream& input, std::ostream& output) {
  for (std::string line; std::getline(input, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    output << Answer(line).dump() << std::endl;
  }
}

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
    return {{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

void Playtest::Advance(double seconds, const std::function<bool()>& until) {
  if (seconds < 0) throw std::runtime_error("time cannot run backwards");
  for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
    if (until && until()) return;
    game.Frame(FrameSeconds());
  }
}

void Playtest::AddEngineCommands() {
  AddCommand("wait", [this](const Words& words, Json&) { Advance(NumberArgument(words, 1)); });
  AddCommand("clock", [this](const Words& words, Json&) {
    const auto jump = std::chrono::duration<double>(NumberArgument(words, 1));
    game.GetEngine().SetUtc(Time::Utc() + std::chrono::round<UtcTime::duration>(jump));
  });
  // The finger's lines take effect in the frame that follows each.
  const auto point = [this](const Words& words) {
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
    Input::Current().SetBackHeld(false);
  });
}

}  // namespace orvell
