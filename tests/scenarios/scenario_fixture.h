#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "tools/playtest/playtest.h"

namespace orvell {

/// The whole game as a player meets it, played through the playtest driver's lines: its taps, its finger and its
/// bot. Each test has a data folder of its own; the shipped content runs with a campaign of `kCampaignSeconds`, so
/// that a whole run takes seconds, and the local adverts load at once. No interstitial is ever to be had, which
/// keeps the rewarded ones the only adverts that a scenario meets.
class ScenarioFixture : public testing::Test {
 protected:
  using Json = Playtest::Json;

  static constexpr int kCampaignSeconds = 60;

  struct Start {
    std::uint64_t seed = 7;
    bool developer = false;
    int framesPerSecond = 60;
    /// A saved profile's text to start with; none starts afresh, past the tutorial unless `tutorial` is set.
    std::string profile;
    /// A new player's very first start, which plays the tutorial run.
    bool tutorial = false;
    /// Every vehicle with `kFragileHp` hit points before upgrades, for a scenario that needs the vehicle destroyed
    /// within its minute whatever the roster's own numbers are.
    bool fragile = false;
  };

  static constexpr int kFragileHp = 30;

  void SetUp() override;
  void TearDown() override;

  /// Starts the game on the test's data folder, as a program start would.
  void Launch(const Start& start);
  /// Ends the game, as closing the program would; its saves stay.
  void Quit();

  /// Answers a line of the driver's; a line that fails fails the test.
  Json Do(const std::string& line);
  /// Answers a line of the driver's, ok or not.
  Json Ask(const std::string& line);
  Json State() { return Do("state"); }
  bool IsOpen(std::string_view screen);
  /// Whether a button of that name would take a tap now.
  bool Tappable(std::string_view button);
  /// Taps the button as soon as nothing covers it, waiting at most that long.
  void TapWhenShown(std::string_view button, double seconds);
  /// Waits for the screen, with the bot's play meanwhile.
  void Until(std::string_view screen, double seconds);
  /// Waits for the first of those screens to open, and names it; empty when none did in time.
  std::string UntilOneOf(std::initializer_list<std::string_view> screens, double seconds);
  /// Leaves a result screen by its closing button, which shows after 3 seconds, and waits for home.
  void TakeResult();
  /// From the splash of a first start, through the consent, to a home screen that takes a tap on play.
  void ReachHome();
  /// A campaign of zone 1 under the bot, from the home screen, by a player who has bought attack upgrades for a
  /// while. The developer tools' immortality stands in for a player who would survive the minute, and with
  /// `killZone` their kill zone for one who clears its last wave in good time, however large the swarm has grown;
  /// all else, the last wave, its kills and the win among them, is the game's own.
  void StartSeasonedCampaign(bool killZone);
  /// The button of that name that would take a tap now, or null.
  Json Button(std::string_view name);
  /// Watches the rewarded advert that is up to its end and closes it by its button.
  void WatchAdvert();

  /// Runs before every frame that the driver plays from now on.
  void EveryFrame(std::function<void()> step) { playtest->AddBeforeFrame(std::move(step)); }
  /// As `--sound` does: each frame from now on waits for its moment on the wall clock.
  void KeepRealTime() { playtest->KeepRealTime(); }

  /// The lines of `events.jsonl` of that event.
  std::vector<Json> Events(std::string_view name) const;

  std::filesystem::path folder;

 private:
  /// The shipped content with the shorter campaign, and fragile vehicles if asked, written once for all the tests
  /// of the program and removed when it ends.
  static const std::filesystem::path& ContentFolder(bool fragile);

  std::optional<Game> game;
  std::unique_ptr<Playtest> playtest;
};

}  // namespace orvell
