#pragma once

#include <stdexcept>
#include <string>

#include "tools/synth/sound.h"

namespace orvell::synth {

/// Reads `file:line: what is wrong`.
class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A sound description is YAML of one of two kinds. An effect is layers that start together or after each other:
///
///     peak: -18                  # dBFS of the loudest sample, at most -1
///     layers:
///       - {wave: sine, pitch: 880, bend: [1, 0.5], length: 0.08, envelope: {attack: 0.002, decay: 0.06, sustain: 0}}
///       - {wave: noise, at: 0.01, length: 0.03, filter: {type: bandpass, cutoff: [4000, 1500], q: 2}, gain: 0.3}
///
/// A tune is instruments (each its layers, played at the note's pitch) and patterns of steps, played in the order
/// of `song`, which then begins again without a seam; with `loop: false` it is a jingle, which ends:
///
///     tempo: 128                 # beats a minute; `stepsPerBeat` is 4 unless given
///     instruments:
///       bass: {gain: 0.6, gate: 0.8, layers: [{wave: triangle, envelope: {decay: 0.2, sustain: 0.5}}]}
///     patterns:
///       verse: {bass: "C2 - . C2 | G1 - . G1"}   # a note, `-` holds it a step longer, `.` rests, `x` a hit;
///     song: [verse, verse]                       # `C4+E4` a chord, `:0.5` after a note its velocity
///
/// A layer also takes `duty` (of a square), `semitones` (above the note), `bendTime` (seconds that `bend` takes; the
/// gate unless given), `vibrato: {rate, depth}` (Hz and cents) and the envelope's `release`; an effect or an
/// instrument takes `echo: {delay, feedback, mix}`; a sound takes `seed`, which changes its noise.
///
/// Throws `DescriptionError`.
Sound ReadSound(const std::string& yaml, const std::string& fileName);

}  // namespace orvell::synth
