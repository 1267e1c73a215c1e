#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace orvell {

/// What the game is started with. Both programs take these; the playtest driver adds its own.
struct Options {
  std::filesystem::path dataFolder;     ///< Where the saves and the local services' files live.
  std::filesystem::path contentFolder;  ///< The YAML that defines the game.
  std::filesystem::path assetFolder;    ///< What the build made from the art and the sound descriptions.
  std::optional<std::uint64_t> seed;    ///< Random when not given.
  int width = 540;
  int height = 960;
  bool developer = false;
  int scene = 0;
  bool checkContent = false;
};

/// The defaults: the user's XDG data folder, the source tree's content, the assets beside the program.
Options DefaultOptions();

/// Lets `app` read the options into `options`, which holds the defaults.
void AddGameOptions(CLI::App& app, Options& options);

/// Reads "540x960" and the like; nothing for anything else.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

}  // namespace orvell
