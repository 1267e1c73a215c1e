/*
 * Plays one layer of one note into an instrument's bus, adding to what is already there. For each
 * sample `AddTo` works out the frequency from bend and vibrato, gets a value from `Oscillate`,
 * filters it if the layer has a filter, and scales it by `Level`. The phase and the noise state
 * live in the `Voice` and move on with the calls, so `Oscillate` has to run once per sample, in
 * order.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/biquad.h"

namespace orvell::synth {
namespace {

/// Samples between two settings of a gliding filter: finer than an ear can follow.
constexpr int kFilterUpdate = 16;

/// From 1 at 0 to exactly 0 at 1, in the curve of a natural fade.
double Fall(double x) {
  static const double kEnd = std::exp(-5.0);
  // Without taking off `kEnd` a fade would stop at about 0.0067 and then jump to silence.
  return (std::exp(-5 * x) - kEnd) / (1 - kEnd);
}

/// Rounds off the jump of a square or saw wave, which would otherwise alias into a hiss.
double PolyBlep(double t, double step) {
  if (t < step) {
    t /= step;
    return t + t - t * t - 1;
  }
  if (t > 1 - step) {
    t = (t - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

double Level(const Envelope& envelope, double time, double gate) {
  const auto held = [&envelope](double t) {
    if (t < envelope.attack) return t / envelope.attack;
    const double decayed = envelope.decay > 0 ? (t - envelope.attack) / envelope.decay : 1;
    return decayed >= 1 ? envelope.sustain : envelope.sustain + (1 - envelope.sustain) * Fall(decayed);
  };
  if (time < gate) return held(time);
  const double released = (time - gate) / envelope.release;
  // The release falls from the level reached by then: with an attack of 0.005 and a gate of 0.002
  // that is 0.4.
  return released >= 1 ? 0 : held(gate) * Fall(released);
}

double Glide(const std::vector<double>& points, double time, double span) {
  // This also keeps `index + 1` inside the list and avoids dividing by a span of 0.
  if (points.size() == 1 || time >= span) return points.back();
  const double position = std::max(time, 0.0) / span * static_cast<double>(points.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  const double from = points[index];
  // Even in ratio, not in Hz: halfway from 4000 to 1000 is 2000.
  return from * std::pow(points[index + 1] / from, position - static_cast<double>(index));
}

// The generator cannot leave a state of 0, so one bit of the seed is forced on.
Voice::Voice(const Layer& layer, const Note& note, double gain, std::uint64_t seed)
    : layer(layer), note(note), gain(gain), noise(seed | 1) {}

void Voice::AddTo(std::vector<float>& bus, bool loops) {
  const double gate = note.length;
  const double base = layer.pitch.value_or(note.frequency) * std::exp2(layer.semitones / 12);
  const double bendSpan = layer.bendTime > 0 ? layer.bendTime : gate;
  const auto first = static_cast<std::int64_t>(std::lround((note.start + layer.at) * kSampleRate));
  const auto count = static_cast<std::int64_t>(std::ceil((gate + layer.envelope.release) * kSampleRate));
  const auto size = static_cast<std::int64_t>(bus.size());
  Biquad filter;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = first + i;
    if (loops) at %= size;
    if (at >= size) break;
    const double time = static_cast<double>(i) / kSampleRate;
    double frequency = base * Glide(layer.bend, time, bendSpan);
    if (layer.vibratoDepth > 0) {
      frequency *= std::exp2(layer.vibratoDepth / 1200 * std::sin(2 * std::numbers::pi * layer.vibratoRate * time));
    }
    double sample = Oscillate(frequency);
    if (layer.filter) {
      if (i % kFilterUpdate == 0)
        filter.Set(layer.filter->kind, Glide(layer.filter->cutoff, time, gate), layer.filter->q);
      sample = filter.Process(sample);
    }
    bus[at] += static_cast<float>(sample * Level(layer.envelope, time, gate) * gain);
  }
}

double Voice::Oscillate(double frequency) {
  // At no more than half a cycle a sample, `phase` stays below 1.5 and one subtraction brings it
  // back under 1.
  const double step = std::min(frequency / kSampleRate, 0.5);
  const double t = phase;
  phase += step;
  const bool wrapped = phase >= 1;
  if (wrapped) phase -= 1;
  switch (layer.wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * t);
    case Wave::Triangle:
      return 1 - 4 * std::abs(t - 0.5);
    case Wave::Square:
      // The second correction is shifted so that its jump falls at `duty`, and subtracted because
      // the wave drops there.
      return (t < layer.duty ? 1 : -1) + PolyBlep(t, step) - PolyBlep(std::fmod(t + 1 - layer.duty, 1.0), step);
    case Wave::Saw:
      return 2 * t - 1 - PolyBlep(t, step);
    case Wave::Noise:
      if (!layer.pitch) return Noise();
      if (wrapped || held == 0) held = Noise();
      return held;
  }
  return 0;
}

/// Uniform from -1 to 1, from a generator of our own so that every build makes the same sound.
double Voice::Noise() {
  noise ^= noise >> 12;
  noise ^= noise << 25;
  noise ^= noise >> 27;
  // The top 53 bits over 2^52 run from 0 to just under 2, hence the 1 taken off.
  return static_cast<double>((noise * 0x2545F4914F6CDD1DULL) >> 11) / static_cast<double>(1ULL << 52) - 1;
}

}  // namespace orvell::synth
