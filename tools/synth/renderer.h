#pragma once

#include <vector>

#include "tools/synth/sound.h"

namespace orvell::synth {

/// The samples of a sound, from -1 to 1, scaled so that the loudest is at the sound's peak. The same sound gives the
/// same samples every time.
std::vector<float> Render(const Sound& sound);

/// Seconds that an echo rings on after its sound, until it is too weak to hear.
double EchoTail(const Echo& echo);

}  // namespace orvell::synth
