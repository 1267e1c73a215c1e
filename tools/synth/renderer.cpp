/*
 * Mixes a `Sound` down to one buffer of samples. Each instrument is played dry into `bus`, which
 * is cleared in between, then added to `out` along with its echo, so an echo repeats its own
 * instrument alone. Scaling to the peak comes last, because the loudest sample is known only once
 * everything is summed.
 */
#include "tools/synth/renderer.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/voice.h"

namespace orvell::synth {
namespace {

/// The echo level below which a repeat is not heard: -60 dB.
constexpr double kInaudible = 0.001;

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

void AddEcho(const Echo& echo, const std::vector<float>& dry, std::vector<float>& out, bool loops) {
  const auto delay = static_cast<std::size_t>(std::lround(echo.delay * kSampleRate));
  double level = echo.mix;
  // A mix and a feedback of 0.3 give levels of 0.3, 0.09, 0.027, 0.0081 and 0.00243: five repeats.
  // In a loop just the falling level ends this, so the feedback must be below 1.
  for (std::size_t shift = delay; level >= kInaudible && delay > 0; shift += delay, level *= echo.feedback) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      std::size_t at = i + shift;
      if (loops) at %= dry.size();
      if (at < out.size()) out[at] += static_cast<float>(dry[i] * level);
    }
    if (!loops && shift >= out.size()) break;
  }
}

}  // namespace

double EchoTail(const Echo& echo) {
  if (echo.mix < kInaudible) return 0;
  if (echo.feedback <= 0) return echo.delay;
  // With the same 0.3 and 0.3 this is ceil(1 + 4.74) = 6 delays, which leaves the fifth repeat one
  // delay to ring.
  return echo.delay * std::ceil(1 + std::log(kInaudible / echo.mix) / std::log(echo.feedback));
}

std::vector<float> Render(const Sound& sound) {
  const auto size = static_cast<std::size_t>(std::ceil(sound.length * kSampleRate));
  std::vector<float> out(size, 0.0F);
  std::vector<float> bus;
  for (std::size_t index = 0; index < sound.instruments.size(); ++index) {
    const Instrument& instrument = sound.instruments[index];
    bus.assign(size, 0.0F);
    for (std::size_t n = 0; n < sound.notes.size(); ++n) {
      const Note& note = sound.notes[n];
      if (note.instrument != static_cast<int>(index)) continue;
      for (std::size_t l = 0; l < instrument.layers.size(); ++l) {
        // Note and layer both enter the seed, so noise differs between them yet comes out the same
        // in the next run.
        Voice voice(instrument.layers[l], note, instrument.gain * note.velocity, Mix(sound.seed ^ Mix(n * 64 + l)));
        voice.AddTo(bus, sound.loops);
      }
    }
    for (std::size_t i = 0; i < size; ++i) out[i] += bus[i];
    if (instrument.echo) AddEcho(*instrument.echo, bus, out, sound.loops);
  }
  float loudest = 0;
  for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
  if (loudest > 0) {
    const auto scale = static_cast<float>(std::pow(10.0, sound.peak / 20) / loudest);
    for (float& sample : out) sample *= scale;
  }
  return out;
}

}  // namespace orvell::synth
