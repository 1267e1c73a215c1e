#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "tools/playtest/playtest.h"

namespace orvell {

/// The heaviest frame that the game meets: an endless run with a crowd of enemies around the vehicle, six evolved
/// weapons firing and a field of experience orbs, played through the playtest driver's own lines. The benchmark
/// times its frames; a test checks that it is what it claims to be.
class HeavyRun {
 public:
  struct Size {
    /// Live enemies kept around the vehicle; the waves' own cap is 700.
    int enemies = 700;
    /// Experience orbs kept lying on the field, out of the vehicle's reach.
    int orbs = 1000;
  };

  /// What one frame of the game cost.
  struct FrameCost {
    double seconds = 0;
    std::uint64_t allocations = 0;
    std::size_t batches = 0;
  };

  /// The weapons that the vehicle holds evolved.
  static constexpr const char* kEvolutions[] = {"Machine_Gun_Evole",       "Rocket_Gun_Evole",
                                                "Cannon_Gun_Evole",        "Lazer_Gun_Evole",
                                                "Lightning_Support_Evole", "Tesla_Coil_Support_Evole"};

  /// Starts the game on a data folder of its own, opens an endless run from the home screen and arms the vehicle.
  /// Throws `std::runtime_error` when the game does not get there.
  explicit HeavyRun(Size size);
  ~HeavyRun();
  HeavyRun(const HeavyRun&) = delete;
  HeavyRun& operator=(const HeavyRun&) = delete;

  /// Starts the game afresh on a data folder of its own and plays its first frame, for the time that a start takes.
  static void StartAndPlayFirstFrame();

  /// One frame at 60 a second, its draw batches built but not rasterised. The driver's topping up of the crowd and
  /// of the orbs before it is not counted.
  FrameCost Frame();

  int Enemies() const;
  int Orbs() const;
  /// How many of `kEvolutions` the vehicle holds.
  int Evolutions() const;
  Game& GetGame() { return *game; }

 private:
  /// A line of the driver's; one that fails throws.
  Playtest::Json Do(const std::string& line);
  void KeepOrbs();
  /// A data folder that no other game uses.
  static std::filesystem::path NewFolder();
  /// The game on that folder, with the driver's lines.
  static void Start(const std::filesystem::path& folder, std::optional<Game>& game,
                    std::unique_ptr<Playtest>& playtest);

  Size size;
  std::filesystem::path folder;
  std::optional<Game> game;
  std::unique_ptr<Playtest> playtest;
  std::uint32_t orbSeed = 1;
  /// Set by the last step before each frame.
  double frameStart = 0;
  std::uint64_t allocationsAtStart = 0;
};

}  // namespace orvell
