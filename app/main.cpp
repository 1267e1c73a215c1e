/*
 * Reads the command line, then either checks the content and quits, or opens a window and plays
 * frames until the display asks to quit. A failure in either ends with a message on the error
 * stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "app/clock_text.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/content/content_node.h"
#include "engine/platform/display.h"

namespace {

constexpr const char* kAbout =
    "Orvell Survival: drive one vehicle through the swarms while its weapons fire by themselves. The mouse is the "
    "finger; Escape is the back key.";

}  // namespace

int main(int argc, char** argv) {
  using namespace orvell;
  Options options = DefaultOptions();
  CLI::App app(kAbout, "orvell");
  AddGameOptions(app, options);
  app.set_version_flag("--version", std::string("Orvell Survival ") + ORVELL_VERSION);
  // Returns from `main` on a bad argument, and also for --help and --version, so nothing below
  // runs then.
  CLI11_PARSE(app, argc, argv);

  if (options.checkContent) {
    try {
      Game::LoadContent(options);
    } catch (const ContentError& error) {
      std::cerr << error.what() << '\n';
      return 1;
    }
    std::cout << "The content is sound.\n";
    return 0;
  }

  try {
    // Declared before the game, so the window is destroyed after it.
    const auto display = Display::OpenWindow({.width = options.width, .height = options.height});
    Game game(options, UtcNow());
    Audio::Open();
    for (auto last = std::chrono::steady_clock::now(); !display->QuitRequested();) {
      display->PumpEvents();
      // The steady clock does not jump when the system time is set, so a frame's length is never
      // negative.
      const auto now = std::chrono::steady_clock::now();
      game.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
      display->Present();
    }
    Audio::Close();
  } catch (const std::exception& error) {
    std::cerr << "orvell: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
