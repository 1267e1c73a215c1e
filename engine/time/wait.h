#pragma once

namespace orvell {

/// How long a timer or a routine waits. A bare number is scaled seconds.
struct Wait {
  enum class Unit { Seconds, RealSeconds, Frames, Steps, FrameEnds };

  constexpr Wait(double seconds) : amount(seconds) {}

  static constexpr Wait Seconds(double seconds) { return seconds; }
  static constexpr Wait RealSeconds(double seconds) { return {Unit::RealSeconds, seconds}; }
  static constexpr Wait Frames(int count) { return {Unit::Frames, static_cast<double>(count)}; }
  static constexpr Wait NextFrame() { return Frames(1); }
  static constexpr Wait NextStep() { return {Unit::Steps, 1}; }
  static constexpr Wait EndOfFrame() { return {Unit::FrameEnds, 1}; }

  Unit unit = Unit::Seconds;
  double amount;

 private:
  constexpr Wait(Unit unit, double amount) : unit(unit), amount(amount) {}
};

}  // namespace orvell
