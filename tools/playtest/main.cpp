/*
 * Runs the game without a window, steered by text lines. The command line settles the options, the
 * starting clock and any saved texts; the game is then built, the playtest driver set around it,
 * and the game's and the monkey's commands added before the driver reads standard input to its
 * end. Bad arguments end the program inside CLI11's parse macro, later exceptions with a message
 * and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/clock_text.h"
#include "app/game.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/content/content_node.h"
#include "engine/storage/preferences.h"
#include "foundation/constant.h"
#include "tools/playtest/game_lines.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/playtest.h"

namespace {

// Copies the whole stream buffer at once. A file that cannot be opened gives an empty text, not an
// exception.
std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvell;
  Options options = DefaultOptions();
  int framesPerSecond = 60;
  UtcTime now = UtcNow();
  CLI::App app("Plays Orvell Survival without a window, driven by lines on standard input.", "orvell-playtest");
  AddGameOptions(app, options);
  app.add_option("--fps", framesPerSecond, "Frames a second of simulated time")->check(CLI::Range(1, 1000));
  app.add_option_function<std::string>(
      "--now",
      [&now](const std::string& text) {
        const auto parsed = ParseUtc(text);
        if (!parsed) throw CLI::ValidationError("--now", "expects a time such as 2027-01-01T12:00:00Z");
        now = *parsed;
      },
      "The UTC time at the start");
  std::string profileFile;
  std::string equipmentFile;
  app.add_option("--profile", profileFile, "A saved profile's text to start with")->check(CLI::ExistingFile);
  app.add_option("--equipment", equipmentFile, "A saved equipment text to start with")->check(CLI::ExistingFile);
  bool sound = false;
  app.add_flag("--sound", sound,
               "Plays the sound on the device that SDL_AUDIODRIVER names, with time kept to the wall clock");
  CLI11_PARSE(app, argc, argv);

  try {
    Game game(options, now, [&profileFile, &equipmentFile] {
      // Stored under the same keys that the `state` command reads back. An option left out leaves
      // its key untouched.
      if (!profileFile.empty()) Application::Encrypted().SetString(Constant::PLAYER_DATA, ReadText(profileFile));
      if (!equipmentFile.empty()) Application::Encrypted().SetString(Constant::EQUIPMENT_DATA, ReadText(equipmentFile));
    });
    // Pictures are twice the canvas unless a size is asked for, as a window of that size would show the game.
    const Vec2 pictureSize = app.count("--size") > 0 ? Vec2(options.width, options.height) : Vec2(1080, 1920);
    Playtest playtest(game, framesPerSecond, pictureSize);
    AddGameLines(playtest);
    AddMonkeyLine(playtest);
    if (sound) {
      // Opened before the pacing starts: `KeepRealTime` takes the present as its zero, so time
      // spent opening the device does not count as frames overdue.
      if (!Audio::Open()) throw std::runtime_error("there is no sound device to play on");
      playtest.KeepRealTime();
    }
    playtest.Run(std::cin, std::cout);
    Audio::Close();
  } catch (const std::exception& error) {
    // A failed command does not end up here, as the driver turns its exception into an answer and
    // reads on.
    std::cerr << "orvell-playtest: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
