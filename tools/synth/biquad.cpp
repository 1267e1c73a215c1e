/*
 * Computes the coefficients of a two-pole filter and runs samples through it. `Set` leaves `z1`
 * and `z2` alone, so the filter can be retuned in mid-sound and carries on from the state it had.
 */
#include "tools/synth/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvell::synth {

void Biquad::Set(FilterKind kind, double cutoff, double q) {
  const double w = 2 * std::numbers::pi * std::clamp(cutoff, 20.0, 0.45 * kSampleRate) / kSampleRate;
  const double cosine = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  switch (kind) {
    case FilterKind::Lowpass:
      b0 = b2 = (1 - cosine) / 2 / a0;
      b1 = (1 - cosine) / a0;
      break;
    case FilterKind::Highpass:
      b0 = b2 = (1 + cosine) / 2 / a0;
      b1 = -(1 + cosine) / a0;
      break;
    case FilterKind::Bandpass:  // Unit gain at the centre.
      b0 = alpha / a0;
      b1 = 0;
      b2 = -alpha / a0;
      break;
  }
  a1 = -2 * cosine / a0;
  a2 = (1 - alpha) / a0;
}

double Biquad::Process(double input) {
  const double output = b0 * input + z1;
  // `z1` takes in the old `z2`, so it has to be updated first.
  z1 = b1 * input - a1 * output + z2;
  z2 = b2 * input - a2 * output;
  return output;
}

}  // namespace orvell::synth
