/*
 * Brings a fresh game to an armed endless run by sending the driver's text lines one after
 * another, then prices single frames of it. The constructor does the whole set-up, and a refused
 * line ends it with an exception. It also registers a step that runs before each frame, refills
 * the orbs and then takes the starting readings; Frame plays one frame and subtracts them. The
 * counting methods go through the game's global instances without a check, so they need a run in
 * progress.
 */
#include "tests/scenarios/heavy_run.h"

#include <unistd.h>

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include "app/clock_text.h"
#include "app/options.h"
#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/render/draw_list.h"
#include "engine/storage/preferences.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/data_skill.h"
#include "foundation/records/enumerations.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/skills/skill_controller.h"
#include "tools/playtest/allocation_count.h"
#include "tools/playtest/game_lines.h"

namespace orvell {
namespace {

constexpr int kFramesPerSecond = 60;

/// A player past the tutorial with an endless key, and attack upgrades enough to kill as a late run does.
constexpr const char* kProfile =
    R"({"maxMapUnlock":1,"currentMap":1,"GlobalAttackIncreaseLevel":20,"vehicleUpgrades":{"Machine_Gun_Vehicle":1},)"
    R"("currentVehicle":0,"dataZoneRecord":{"1":0},"IsPlayTut":true,"endlesskey":1})";

/// World units beyond the vehicle's absorb radius within which the orbs lie.
constexpr float kOrbsNearest = 1;
// Added to the nearest distance, not to the radius: with an absorb range of 3, orbs land between 4
// and 10 units from the vehicle.
constexpr float kOrbsFarthest = 6;

// A skill that is not held counts as level 0, so callers can compare with a required level
// directly.
int Level(const char* skill) {
  const int* level = SkillController::Instance->dicStringCurrentSkill.Find(skill);
  return level != nullptr ? *level : 0;
}

// Seconds on the steady clock, which adjustments of the system time do not move; only the
// difference of two readings means anything.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

// The process id keeps processes running side by side apart, and the counter keeps the folders of
// one process apart.
std::filesystem::path HeavyRun::NewFolder() {
  static int made = 0;
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("orvell-heavy-run-{}-{}", ::getpid(), ++made);
  // Process ids are reused, so a folder of this name may remain from an earlier process.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // No interstitial comes between the home screen and the run.
  std::ofstream(folder / "services.yaml") << "adverts:\n  interstitial: {load: noFill, loadSeconds: 0.1}\n";
  // The stream above was a temporary, closed at the end of its statement, so the settings are
  // written out before a game starts on the folder.
  return folder;
}

void HeavyRun::Start(const std::filesystem::path& folder, std::optional<Game>& game,
                     std::unique_ptr<Playtest>& playtest) {
  Options options = DefaultOptions();
  options.dataFolder = folder;
  options.seed = 7;
  // The fixed seed and start time keep the run from depending on the day it is played. The profile
  // is written by a callback handed to the game, not ahead of its construction.
  game.emplace(options, *ParseUtc("2027-01-01T12:00:00Z"),
               [] { Application::Encrypted().SetString(Constant::PLAYER_DATA, kProfile); });
  playtest = std::make_unique<Playtest>(*game, kFramesPerSecond);
  AddGameLines(*playtest);
}

void HeavyRun::StartAndPlayFirstFrame() {
  const std::filesystem::path folder = NewFolder();
  {
    std::optional<Game> game;
    std::unique_ptr<Playtest> playtest;
    Start(folder, game, playtest);
    playtest->Advance(1.0 / kFramesPerSecond);
    playtest.reset();
  }
  // The inner block has ended, so the game is destroyed before its folder is deleted.
  std::filesystem::remove_all(folder);
}

HeavyRun::HeavyRun(Size size) : size(size), folder(NewFolder()) {
  Start(folder, game, playtest);

  Do("until UiHome 1");
  Do("wait 3");  // The splash, then the consent dialog.
  Do("tap Accept");
  Do("wait 2.1");  // The play buttons wait 2 seconds after the home screen has opened.
  Do("tap Endless");
  Do("until UIPopupEndless 1");
  Do("wait 0.5");
  Do("tap PlayKey");
  Do("until UIInGame 2");
  Do("bot stand");
  for (const char* evolution : kEvolutions) {
    // The weapon at the level that the evolution asks for (a vehicle's own comes at level 1), then its partner.
    const EvoleSkillCondition& needs =
        SkillController::Instance->dataSkill->EvoleConditionData.at(*ParseEnum<EEvoleSkill>(evolution));
    // The level is read again on each pass, and the counter only caps the number of grants. A
    // weapon at level 1 that must reach 5 takes four.
    for (int given = 0; given < needs.valueCondition1 && Level(needs.keyCondition1.c_str()) < needs.valueCondition1;
         ++given) {
      Do(fmt::format("grant {}", needs.keyCondition1));
    }
    // Starts from the level already held, so a partner raised for an earlier evolution is not
    // granted again.
    for (int given = Level(needs.keyCondition2.c_str()); given < needs.valueCondition2; ++given) {
      Do(fmt::format("grant {}", needs.keyCondition2));
    }
    Do(fmt::format("grant {}", evolution));
  }
  // Each grant has already been answered with success; this checks the outcome, that all the
  // evolutions are held together.
  if (Evolutions() != static_cast<int>(std::size(kEvolutions))) {
    throw std::runtime_error(fmt::format("the vehicle holds {} evolved weapons", Evolutions()));
  }
  Do(fmt::format("crowd {}", size.enemies));
  // The last step before each frame, so that what comes before it is the driver's.
  playtest->AddBeforeFrame([this] {
    KeepOrbs();
    // The clock is read last, so that fetching the allocation count is not timed either.
    allocationsAtStart = AllocationCount();
    frameStart = Now();
  });
  // These frames already run the step above, so the orbs are laid out before the first call of
  // Frame.
  Do("wait 1");
}

// The driver works on the game and the game on the folder, so they go in that order. The error
// code keeps a failed deletion from throwing out of the destructor, which would end the process.
HeavyRun::~HeavyRun() {
  playtest.reset();
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// The exception's text is the line, a colon and the driver's error, which is left empty if the
// answer has none.
Playtest::Json HeavyRun::Do(const std::string& line) {
  Playtest::Json answer = playtest->Answer(line);
  if (!answer["ok"].get<bool>()) {
    throw std::runtime_error(fmt::format("{}: {}", line, answer.value("error", std::string())));
  }
  return answer;
}

// Only adds orbs: with 990 lying and 1000 asked for, it spawns ten. Each call seeds a generator of
// its own with the next number, so the positions drawn do not depend on other users of random
// numbers.
void HeavyRun::KeepOrbs() {
  if (!Player::Instance || !ObjectPooler::Instance) return;
  std::minstd_rand random(orbSeed++);
  std::uniform_real_distribution<float> turn(0, 2 * 3.14159265F);
  // The range is read on each call, so new orbs still land outside it after it has grown.
  const float nearest = Player::Instance->AbsorbRange() + kOrbsNearest;
  std::uniform_real_distribution<float> reach(nearest, nearest + kOrbsFarthest);
  const Vec2 centre = Player::Instance->Position();
  for (int count = Orbs(); count < size.orbs; ++count) {
    // Drawn in a statement of its own, ahead of the distance, which fixes the order in which the
    // two take numbers from the generator.
    const float angle = turn(random);
    ItemInGame::SpawnExp(centre + Vec2(std::cos(angle), std::sin(angle)) * reach(random), 1);
  }
}

// The step before the frame runs within Advance, so the readings subtracted here belong to this
// very frame.
HeavyRun::FrameCost HeavyRun::Frame() {
  playtest->Advance(1.0 / kFramesPerSecond);
  const double end = Now();
  return {.seconds = end - frameStart,
          .allocations = AllocationCount() - allocationsAtStart,
          .batches = DrawList::Current().Batches().size()};
}

int HeavyRun::Enemies() const { return EnemySpawner::Instance->CurrentEnemy(); }

int HeavyRun::Orbs() const { return static_cast<int>(ObjectPooler::Instance->listExp.size()); }

// Holding an evolution at any level counts as one.
int HeavyRun::Evolutions() const {
  int held = 0;
  for (const char* evolution : kEvolutions)
    held += SkillController::Instance->dicStringCurrentSkill.Find(evolution) != nullptr;
  return held;
}

}  // namespace orvell
