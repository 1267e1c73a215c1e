/*
 * Gathers what a game starts with: the defaults come from the environment, the build and the
 * program's place on disk, and the command line then overwrites them. CLI11 writes into the fields
 * of the given options while it parses, so that object must live until the parse is done.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <system_error>

namespace orvell {
namespace {

std::filesystem::path UserDataFolder() {
  // XDG paths must be absolute, so a value that is unset, empty or relative falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "orvell-survival";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the folder is `./.local/share/orvell-survival`, under the working directory.
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "orvell-survival";
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // On Linux this link names the running executable, so the assets are found from any working
  // directory. If it cannot be read, the working directory is used.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

Options DefaultOptions() {
  Options options;
  options.dataFolder = UserDataFolder();
  options.contentFolder = ORVELL_CONTENT_FOLDER;
  options.assetFolder = ProgramFolder() / "assets";
  return options;
}

void AddGameOptions(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.dataFolder, "Where the saved game is kept")->capture_default_str();
  app.add_option("--content-dir", options.contentFolder, "The folder of the game's content")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Seed of the random numbers, for a repeatable game");
  // One text sets two fields, so a callback splits it; its error makes the parse fail and leaves
  // both fields as they were.
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           const auto size = ParseSize(text);
           if (!size) throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 540x960");
           std::tie(options.width, options.height) = *size;
         },
         "Size of the window, WIDTHxHEIGHT")
      ->default_str("540x960");
  app.add_flag("--developer", options.developer, "Shows the developer tools");
  app.add_option("--scene", options.scene, "Starts in this scene instead of the first")->check(CLI::NonNegativeNumber);
  app.add_flag("--check-content", options.checkContent, "Checks the content, then quits");
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  // Two whole numbers from 10 to 99999, such as 540x960.
  const auto side = [](std::string_view digits) -> std::optional<int> {
    // Two to five digits with no leading zero keep the value within the range and far from
    // overflow; "", "5" and "0540" are refused.
    if (digits.size() < 2 || digits.size() > 5 || digits[0] == '0') return std::nullopt;
    int value = 0;
    for (const char digit : digits) {
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    return value;
  };
  // Splits at the first x. In "10x20x30" the height is "20x30", which the digit check refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const auto width = side(std::string_view(text).substr(0, cross));
  const auto height = side(std::string_view(text).substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return std::pair(*width, *height);
}

}  // namespace orvell
