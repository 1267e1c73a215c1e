/*
 * Plays a seeded stream of random input for one command. Each event draws from a single generator,
 * acts through the input layer or the clock, and plays its frames through the driver, so the steps
 * added before each frame run here too. As all draws share that generator, one draw more, less or
 * moved changes everything that follows for a given seed.
 */
#include "tools/playtest/monkey.h"

#include <array>
#include <random>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"
#include "tools/playtest/playtest.h"

namespace orvell {
namespace {

/// Plays random input through the driver's own finger, back key, frames and clock.
class Monkey {
 public:
  Monkey(Playtest& playtest, std::uint64_t seed) : playtest(playtest), random(seed) {}

  void Play(long events) {
    for (long event = 0; event < events; ++event) PlayOne();
    // Runs even for zero events, so that a finger an earlier `press` line left down is released as
    // well.
    Input::Current().Release(0, finger);
    Frames(1);
  }

 private:
  void PlayOne() {
    // One roll against rising bounds, so each share is the gap to the bound before: 40% button
    // taps, 8% blind taps, 12% drags, 8% back keys, 28% short waits, 1% long waits and 3% clock
    // jumps. A roll of 0.65 passes 0.60 and presses back.
    const double roll = Uniform(0, 1);
    if (roll < 0.40) return TapButton();
    if (roll < 0.48) return Tap({Uniform(-20, 560), Uniform(-20, 980)});
    if (roll < 0.60) return Drag();
    if (roll < 0.68) {
      Input::Current().SetBackHeld(true);
      Frames(1);
      Input::Current().SetBackHeld(false);
      return;
    }
    if (roll < 0.96) return Frames(Whole(1, 10));
    // Long enough for an advert to end, a run's wave to come or a result to count up.
    if (roll < 0.97) return Frames(Whole(30, 200));
    // Days and hours either way, as a phone's clock may be set.
    constexpr std::array<double, 8> kJumps{-3 * 86400, -86400, -3600, -60, 30, 3600, 86400, 8 * 86400};
    // Plays no frame itself; the game meets the new time in the next event's frames.
    playtest.JumpClock(kJumps[Whole(0, kJumps.size() - 1)]);
  }

  void TapButton() {
    const std::vector<ui::TappableButton> buttons = ui::TappableButtons();
    // Still counts as an event, and the frame gives a button the chance to appear.
    if (buttons.empty()) return Frames(1);
    const Bounds& area = buttons[Whole(0, buttons.size() - 1)].area;
    // Braces evaluate x before y, an order that plain function arguments would not promise and
    // that the seed's repeatability needs.
    Tap({Uniform(area.min.x, area.max.x), Uniform(area.min.y, area.max.y)});
  }

  void Tap(Vec2 point) {
    Input::Current().Press(0, finger = point);
    Frames(1);
    Input::Current().Release(0, finger);
    Frames(1);
  }

  void Drag() {
    Input::Current().Press(0, finger = {Uniform(0, 540), Uniform(0, 960)});
    Frames(1);
    for (long moves = Whole(1, 6); moves > 0; --moves) {
      // Moves may leave the 540 by 960 canvas by up to 50, though the press began within it.
      // `finger` keeps the last point, where the release then happens.
      Input::Current().Move(0, finger = {Uniform(-50, 590), Uniform(-50, 1010)});
      Frames(Whole(1, 4));
    }
    Input::Current().Release(0, finger);
    Frames(1);
  }

  void Frames(long count) { playtest.Advance(static_cast<double>(count) * playtest.FrameSeconds()); }

  float Uniform(double low, double high) {
    // The standard fixes the engine's numbers but not the distributions', so another standard
    // library may play the same seed differently.
    return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
  }
  /// From `low` to `high`, both included.
  long Whole(std::size_t low, std::size_t high) {
    return static_cast<long>(std::uniform_int_distribution<std::size_t>(low, high)(random));
  }

  Playtest& playtest;
  std::mt19937_64 random;
  Vec2 finger{0};
};

}  // namespace

void AddMonkeyLine(Playtest& playtest) {
  playtest.AddCommand("monkey", [&playtest](const Playtest::Words& words, Playtest::Json& answer) {
    if (words.size() != 3) throw std::runtime_error("'monkey' takes a seed and a count of inputs");
    const double seed = NumberArgument(words, 1);
    const double events = NumberArgument(words, 2);
    // The sign is tested first, because casting a negative double to an unsigned type is
    // undefined. A fraction fails the round trip: 1.5 becomes 1, which differs.
    if (seed < 0 || events < 0 || seed != static_cast<std::uint64_t>(seed) || events != static_cast<long>(events)) {
      throw std::runtime_error("'monkey' takes whole numbers");
    }
    Monkey(playtest, static_cast<std::uint64_t>(seed)).Play(static_cast<long>(events));
    answer["events"] = static_cast<long>(events);
  });
}

}  // namespace orvell
