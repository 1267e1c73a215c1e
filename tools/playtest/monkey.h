#pragma once

#include <cstdint>

namespace orvell {

class Playtest;

/// Adds `monkey SEED EVENTS`: that many random inputs, played at once: taps (mostly on buttons that would take them),
/// drags, back keys, waits and jumps of the clock, backwards too. The same seed on the same game gives the same input.
void AddMonkeyLine(Playtest& playtest);

}  // namespace orvell
