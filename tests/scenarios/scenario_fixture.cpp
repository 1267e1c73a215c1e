/*
 * Runs the whole game inside a test and drives it by text lines. SetUp makes an empty data folder,
 * Launch builds the game on it with a shortened copy of the content, and the helpers pass their
 * lines through Do to the playtest driver. Launch alone creates that driver, so it comes before
 * any line. Quit drops driver and game but leaves the folder, so a second Launch in the same test
 * starts on what the first one wrote.
 */
#include "tests/scenarios/scenario_fixture.h"

#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/clock_text.h"
#include "app/options.h"
#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "foundation/constant.h"
#include "services/standins/advert_card.h"
#include "tools/playtest/game_lines.h"
#include "tools/playtest/monkey.h"

namespace orvell {

namespace {

/// A folder that goes when the program ends.
struct TemporaryFolder {
  ~TemporaryFolder() {
    // With an error code, a failed removal is ignored rather than thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path path;
};

std::string TextOf(const std::filesystem::path& file) {
  std::stringstream read;
  read << std::ifstream(file).rdbuf();
  return read.str();
}

/// A copy of the shipped content with a campaign of that many seconds and, if `hp` is set, every vehicle with that
/// many hit points before upgrades.
std::filesystem::path ShorterCampaign(int seconds, std::optional<int> hp) {
  // The process id keeps test programs that run side by side apart, and the suffix keeps the two
  // copies of one program apart.
  std::filesystem::path copy = std::filesystem::temp_directory_path() /
                               fmt::format("orvell-scenario-content-{}{}", ::getpid(), hp ? "-fragile" : "");
  // The copy below does not overwrite, so files left by an earlier process with the same id would
  // make it throw.
  std::filesystem::remove_all(copy);
  std::filesystem::copy(std::filesystem::path(ORVELL_SOURCE_DIR) / "content", copy,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path zones = copy / "data" / "zones.yaml";
  std::string shorter = TextOf(zones);
  // The leading newline ties the match to the start of a line, so an indented key or a longer one
  // ending in the same text is passed over.
  const std::string key = "\nzoneTimePlay:";
  const std::size_t at = shorter.find(key);
  if (at == std::string::npos) throw std::logic_error("the zone data no longer names the campaign's play time");
  // The search for the line's end starts at `at + 1`, past the newline that opens the match. For
  // 60 seconds the whole line becomes "zoneTimePlay: 60", and the newline after it stays.
  shorter.replace(at, shorter.find('\n', at + 1) - at, key + " " + std::to_string(seconds));
  std::ofstream(zones) << shorter;
  if (hp) {
    const std::filesystem::path vehicles = copy / "data" / "vehicles.yaml";
    std::string roster = TextOf(vehicles);
    const std::string key = "BaseHp: ";
    std::size_t at = roster.find(key);
    if (at == std::string::npos) throw std::logic_error("the vehicle data no longer names hit points");
    // Each search resumes just past the key. That position holds although the text changes length,
    // because the edit comes after it: "BaseHp: 120.5" becomes "BaseHp: 30".
    for (; at != std::string::npos; at = roster.find(key, at + key.size())) {
      const std::size_t number = at + key.size();
      roster.replace(number, roster.find_first_not_of("0123456789.", number) - number, std::to_string(*hp));
    }
    std::ofstream(vehicles) << roster;
  }
  return copy;
}

}  // namespace

const std::filesystem::path& ScenarioFixture::ContentFolder(bool fragile) {
  if (fragile) {
    // Built on the first call that asks for it, so a program without fragile scenarios never makes
    // this copy.
    static const TemporaryFolder folder{ShorterCampaign(kCampaignSeconds, kFragileHp)};
    return folder.path;
  }
  static const TemporaryFolder folder{ShorterCampaign(kCampaignSeconds, std::nullopt)};
  return folder.path;
}

void ScenarioFixture::SetUp() {
  folder = std::filesystem::temp_directory_path() / ("orvell-scenario-" + std::to_string(::getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "services.yaml")
      << "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n  interstitial: {load: noFill, loadSeconds: 0.1}\n";
}

void ScenarioFixture::TearDown() {
  Quit();
  std::filesystem::remove_all(folder);
}

void ScenarioFixture::Launch(const Start& start) {
  // Without this, `emplace` would destroy the running game while the old driver, built on it, was
  // still there.
  Quit();
  Options options = DefaultOptions();
  options.dataFolder = folder;
  options.contentFolder = ContentFolder(start.fragile);
  options.assetFolder = ORVELL_ASSET_DIR;
  options.seed = start.seed;
  options.developer = start.developer;
  game.emplace(options, *ParseUtc("2027-01-01T12:00:00Z"), [&start] {
    Preferences& store = Application::Encrypted();
    // A given profile replaces whatever is saved. The ready-made one is written only where nothing
    // is saved, so a relaunch with `Launch({})` keeps the progress of the game before it.
    if (!start.profile.empty()) {
      store.SetString(Constant::PLAYER_DATA, start.profile);
    } else if (!start.tutorial && store.GetString(Constant::PLAYER_DATA).empty()) {
      // A new player's profile, as the first start makes it, with the tutorial behind.
      store.SetString(Constant::PLAYER_DATA,
                      R"({"maxMapUnlock":1,"currentMap":1,"vehicleUpgrades":{"Machine_Gun_Vehicle":1},)"
                      R"("currentVehicle":0,"dataZoneRecord":{"1":0},"IsPlayTut":true})");
    }
  });
  playtest = std::make_unique<Playtest>(*game, start.framesPerSecond);
  AddGameLines(*playtest);
  AddMonkeyLine(*playtest);
}

void ScenarioFixture::Quit() {
  // The driver was built on `*game`, so it goes first. Resetting what is already empty does
  // nothing, which lets Launch and TearDown call this at any time.
  playtest.reset();
  game.reset();
}

ScenarioFixture::Json ScenarioFixture::Ask(const std::string& line) {
  if (!playtest) throw std::logic_error("the game has not been launched");
  return playtest->Answer(line);
}

ScenarioFixture::Json ScenarioFixture::Do(const std::string& line) {
  Json answer = Ask(line);
  // An expectation, not an assertion: the test is marked as failed but goes on, and the caller
  // still gets the failing answer.
  EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.value("error", "");
  return answer;
}

bool ScenarioFixture::IsOpen(std::string_view screen) {
  const Json state = State();
  return std::ranges::any_of(state["screens"], [screen](const Json& name) { return name == std::string(screen); });
}

bool ScenarioFixture::Tappable(std::string_view button) { return !Button(button).is_null(); }

void ScenarioFixture::TapWhenShown(std::string_view button, double seconds) {
  // Looks first and waits after, so a button that is already there is tapped at once. With 0.3 s
  // it looks at 0, 0.1 and 0.2 s before it gives up.
  for (double waited = 0; waited < seconds; waited += 0.1) {
    if (Tappable(button)) {
      Do(fmt::format("tap {}", button));
      return;
    }
    Do("wait 0.1");
  }
  ADD_FAILURE() << button << " could not be tapped in " << seconds << " s";
}

void ScenarioFixture::Until(std::string_view screen, double seconds) {
  Do(fmt::format("until {} {}", screen, seconds));
}

std::string ScenarioFixture::UntilOneOf(std::initializer_list<std::string_view> screens, double seconds) {
  // The limit itself is included: 1 s gives five looks, from 0 to 1 s. Running out of time does
  // not fail the test, so the caller has to check for the empty name.
  for (double waited = 0; waited <= seconds; waited += 0.25) {
    for (const std::string_view screen : screens) {
      if (IsOpen(screen)) return std::string(screen);
    }
    Do("wait 0.25");
  }
  return {};
}

void ScenarioFixture::TakeResult() {
  Do("wait 3.1");
  Do("tap NoThanks");
  Until("UiHome", 2);
  Do("wait 0.5");  // The run's end takes four steps of a tenth of a second.
}

void ScenarioFixture::ReachHome() {
  Until("UiHome", 1);
  Do("wait 3");  // The splash, then the consent dialog.
  Do("tap Accept");
  Do("wait 2.1");  // The play button waits 2 seconds after the home screen has opened.
}

void ScenarioFixture::StartSeasonedCampaign(bool killZone) {
  Launch({.developer = true,
          .profile = R"({"maxMapUnlock":1,"currentMap":1,"GlobalAttackIncreaseLevel":100,)"
                     R"("vehicleUpgrades":{"Machine_Gun_Vehicle":1},"currentVehicle":0,"dataZoneRecord":{"1":0},)"
                     R"("IsPlayTut":true})"});
  ReachHome();
  Do("tap Play");
  Until("UIInGame", 1);
  Do("bot drive");
  TapWhenShown("Immortal", 5);
  if (killZone) TapWhenShown("KillZone", 1);
}

ScenarioFixture::Json ScenarioFixture::Button(std::string_view name) {
  // Kept in a variable because, before C++23, a loop straight over `State()["buttons"]` would
  // refer into a temporary that is already gone.
  const Json state = State();
  for (const Json& button : state["buttons"]) {
    if (button["name"] == std::string(name)) return button;
  }
  return nullptr;
}

void ScenarioFixture::WatchAdvert() {
  Until("Advert", 2);
  Do(fmt::format("wait {}", AdvertCard::kSeconds + 0.1));
  // A playing bot closes a finished advert itself.
  if (Tappable("AdvertClose")) Do("tap AdvertClose");
}

std::vector<ScenarioFixture::Json> ScenarioFixture::Events(std::string_view name) const {
  std::vector<Json> found;
  // Without the file the loop never runs and the list is empty. A line that is not JSON makes
  // `parse` throw.
  std::ifstream in(folder / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    Json event = Json::parse(line);
    if (event["event"] == name) found.push_back(std::move(event));
  }
  return found;
}

}  // namespace orvell
