#pragma once

#include <cstdint>
#include <vector>

#include "tools/synth/sound.h"

namespace orvell::synth {

/// One layer of one note, added into a bus. In a loop the bus is a circle, so what sounds past its end lands at its
/// start.
class Voice {
 public:
  Voice(const Layer& layer, const Note& note, double gain, std::uint64_t seed);

  void AddTo(std::vector<float>& bus, bool loops);

 private:
  double Oscillate(double frequency);
  double Noise();

  const Layer& layer;
  const Note& note;
  double gain;
  std::uint64_t noise;
  double phase = 0;
  double held = 0;  ///< The noise value kept until the phase wraps.
};

/// The level of an envelope `time` seconds into a note held for `gate` seconds.
double Level(const Envelope& envelope, double time, double gate);

/// Through the points in even steps across `span` seconds, by equal ratios, then holding the last.
double Glide(const std::vector<double>& points, double time, double span);

}  // namespace orvell::synth
