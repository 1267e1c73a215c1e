#pragma once

#include "tools/synth/sound.h"

namespace orvell::synth {

/// A two-pole filter; its setting may change between samples without a click.
class Biquad {
 public:
  void Set(FilterKind kind, double cutoff, double q);
  double Process(double input);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
};

}  // namespace orvell::synth
