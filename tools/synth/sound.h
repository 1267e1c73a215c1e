#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvell::synth {

/// Samples a second of every sound the game plays.
inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { Lowpass, Highpass, Bandpass };

/// In seconds, but `sustain`, a level from 0 to 1. The attack rises in a line; decay and release fall in a curve that
/// reaches silence exactly, so nothing clicks.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1;
  double release = 0.05;
};

struct Filter {
  FilterKind kind = FilterKind::Lowpass;
  /// Hz, glided through evenly across the gate.
  std::vector<double> cutoff{1000};
  double q = 0.707;
};

/// A repeat of the whole instrument, weaker each time; loops wrap it round.
struct Echo {
  double delay = 0.25;  ///< Seconds.
  double feedback = 0.3;
  double mix = 0.3;
};

/// One oscillator, with its own envelope and filter.
struct Layer {
  Wave wave = Wave::Sine;
  double duty = 0.5;            ///< Of a square wave.
  std::optional<double> pitch;  ///< Hz; else the note's. Noise with a pitch is held at that rate, which crunches.
  double semitones = 0;         ///< Above the note.
  std::vector<double> bend{1};  ///< Factors of the pitch, glided through evenly across `bendTime`.
  double bendTime = 0;          ///< Seconds; 0 is the gate.
  double vibratoRate = 0;       ///< Hz.
  double vibratoDepth = 0;      ///< Cents.
  Envelope envelope;
  std::optional<Filter> filter;
  double gain = 1;
  double at = 0;  ///< Seconds after the note starts.
};

struct Instrument {
  std::vector<Layer> layers;
  double gain = 1;
  double gate = 1;  ///< The part of a note's steps that it is held; the release follows.
  std::optional<Echo> echo;
};

struct Note {
  int instrument = 0;
  double start = 0;   ///< Seconds.
  double length = 0;  ///< Seconds held.
  double frequency = 261.63;
  double velocity = 1;
};

/// A description, ready to render: the notes that it plays, on instruments.
struct Sound {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  double peak = -6;  ///< dBFS of the loudest sample.
  /// Seconds of the file. A loop ends where it starts again, and what sounds past its end is heard at its start.
  double length = 0;
  bool loops = false;
  std::uint64_t seed = 1;  ///< Of the noise.
};

}  // namespace orvell::synth
