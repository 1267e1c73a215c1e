/*
 * Checks the synthesiser from both ends: short YAML descriptions are rendered in memory, and the
 * sounds already built under `ORVELL_ASSET_DIR` are read back from their WAV files. Both become
 * vectors of floats, which the helpers measure for peak, for a seam at the loop and for likeness
 * to one another. The loop check and the likeness are themselves tried on inputs whose answer is
 * known. The tests share no state that changes, but those of the game's sounds need the build to
 * have written the sound folder first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include "tests/support/expect_error.h"
#include "tools/synth/renderer.h"
#include "tools/synth/sound_reader.h"
#include "tools/synth/wav_file.h"

namespace orvell::synth {
namespace {

/// -1 dBFS: what a sound may reach, so that none clips however the device rounds.
const float kHeadroom = std::pow(10.0F, -1.0F / 20);

std::vector<float> RenderText(const std::string& yaml) { return Render(ReadSound(yaml, "test.yaml")); }

// The range runs from `from` up to but not including `to`, which is cut to the size, so the
// default reaches the end. An empty range gives 0: a check for silence says something only where
// the range lies inside the sound.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

std::vector<float> ReadWav(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(44);  // The header that the synthesiser writes.
  std::vector<float> samples;
  // Two bytes make a sample; the loop ends at the first read that cannot fill both.
  for (char bytes[2]; stream.read(bytes, 2);) {
    // The low byte passes through `unsigned char` so that its top bit does not spread over the
    // high byte: FF 7F gives 0x7FFF, 32767, where a signed FF would turn the whole into -1.
    const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) | bytes[1] << 8);
    samples.push_back(value / 32767.0F);
  }
  return samples;
}

/// Played round, the join from the last sample to the first is no larger a step, nor a sharper bend of the slope,
/// than the sound makes anywhere else: the value and the slope meet, so the join does not click.
bool LoopsWithoutASeam(const std::vector<float>& samples) {
  const std::size_t size = samples.size();
  // The index wraps, so `at(size)` is the first sample again and `at(size + 1)` the second. The
  // sound must hold at least one sample, as the size divides.
  const auto at = [&samples, size](std::size_t i) { return samples[i % size]; };
  float steepest = 0;
  float sharpest = 0;
  // The bend at a sample needs the two before it, hence the start at 2.
  for (std::size_t i = 2; i < size; ++i) {
    steepest = std::max(steepest, std::abs(at(i) - at(i - 1)));
    sharpest = std::max(sharpest, std::abs(at(i) - 2 * at(i - 1) + at(i - 2)));
  }
  const float step = std::abs(at(size) - at(size - 1));
  // Two bends straddle the join: the one over the last two samples and the first, and the one over
  // the last sample and the first two.
  const float bend = std::max(std::abs(at(size) - 2 * at(size - 1) + at(size - 2)),
                              std::abs(at(size + 1) - 2 * at(size) + at(size - 1)));
  // The limits come from the sound itself, so a loud, bright tune may step further at its join
  // than a soft one.
  return step <= steepest && bend <= sharpest;
}

/// How alike two sounds are, from 0 to 1, both from their starts: 1 for the same samples at any level.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
  double both = 0;
  double first = 0;
  double second = 0;
  // The shorter sound is taken as silent past its end. With {1, 2} and {0.5, 1} the sums are 2.5,
  // 5 and 1.25, and 2.5 / sqrt(6.25) is 1. A copy turned upside down counts as alike too, by the
  // `abs`. A silent sound gives 0 / 0, which is not a number and fails every comparison made with
  // it.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const double x = i < a.size() ? a[i] : 0;
    const double y = i < b.size() ? b[i] : 0;
    both += x * y;
    first += x * x;
    second += y * y;
  }
  return std::abs(both) / std::sqrt(first * second);
}

constexpr const char* kNoisyHit = R"(
peak: -3
layers:
  - {wave: noise, length: 0.05, filter: {type: bandpass, cutoff: [3000, 800], q: 3}}
  - {wave: square, pitch: 220, bend: [2, 1], at: 0.02, length: 0.1, gain: 4, envelope: {attack: 0.001}}
)";

TEST(SynthTest, TheSameDescriptionMakesTheSameSamplesAndTheSeedChangesTheNoise) {
  const std::vector<float> first = RenderText(kNoisyHit);
  EXPECT_EQ(first, RenderText(kNoisyHit));
  // The seed is a field of the top level; it can be appended because the text ends with a line
  // break.
  EXPECT_NE(first, RenderText(std::string(kNoisyHit) + "seed: 7\n"));
  // The square starts at 0.02 s and is held for 0.1 s; the other 0.05 s is the release, which the
  // description leaves unset.
  EXPECT_NEAR(first.size(), 0.17 * kSampleRate, 2);  // The square's start, gate and release.
}

TEST(SynthTest, LoudLayersAreScaledToThePeakAndEndInSilence) {
  const std::vector<float> samples = RenderText(kNoisyHit);
  // -3 dB is 10^(-3/20), about 0.708 of full scale.
  EXPECT_NEAR(Peak(samples), std::pow(10.0F, -3.0F / 20), 1e-4);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_LT(std::abs(samples.back()), 1e-3);
  const std::vector<std::int16_t> pcm = ToPcm(samples);
  EXPECT_LT(std::ranges::max(pcm, {}, [](std::int16_t s) { return std::abs(s); }), 32767 * 0.71);
}

TEST(SynthTest, ATunePlaysItsStepsInTimeAndWhatRingsPastItsEndIsHeardAtItsStart) {
  // Each pattern has eight steps, as the bar line counts for none. Played twice they make sixteen
  // steps of 1/8 s, the two seconds expected below, with notes on steps 1, 7, 9 and 15.
  const std::vector<float> samples = RenderText(R"(
tempo: 120
instruments:
  bell: {layers: [{wave: sine, envelope: {decay: 0.05, sustain: 0.5, release: 0.3}}]}
patterns:
  one: {bell: ". A4 . . | . . . A4"}
song: [one, one]
)");
  const std::size_t step = kSampleRate / 8;  // A sixteenth at 120 beats a minute, to a sample.
  ASSERT_EQ(samples.size(), 2 * kSampleRate);
  // The first note is held from step 1 to step 2, and its release of 0.3 s lasts 2.4 steps, so it
  // is silent from 4.4 on, just before the range starts at 4.5.
  EXPECT_EQ(Peak(samples, 9 * step / 2, 7 * step), 0);  // Between the first note's release and the second.
  EXPECT_GT(Peak(samples, step, step + 100), 0.01);     // The first note, on its step.
  // The pattern opens with a rest, so what sounds here can only have come round from the end.
  EXPECT_GT(Peak(samples, 0, 100), 0.001);              // The last note's release, wrapped round.
  EXPECT_TRUE(LoopsWithoutASeam(samples));
}

TEST(SynthTest, DescriptionErrorsNameTheirLine) {
  // Each pair is a description and its error, whose line is that of the faulty value, not of the
  // start of the text. The last is not even well-formed YAML, and must still come out as a
  // `DescriptionError`.
  const std::pair<std::string, std::string> cases[] = {
      {"layers:\n  - {wave: sine, pich: 440}", "test.yaml:2: 'pich' is not a known field"},
      {"layers:\n  - {wave: sine}", "test.yaml:2: a tone needs a 'pitch'"},
      {"layers:\n  - {wave: cosine, pitch: 440}", "test.yaml:2: 'cosine' is no wave"},
      {"peak: 0\nlayers: [{wave: noise}]", "test.yaml:1: 'peak' must be from -60 to -1"},
      {"layers:\n  - wave: noise\n    envelope: {attack: 0}", "test.yaml:3: 'attack' must be from 0.001 to 60"},
      {"layers:\n  - {wave: noise, length: short}", "test.yaml:2: 'short' is not a number"},
      {"song: [a]\ninstruments: {}\npatterns:\n  a: {drum: x}", "test.yaml:4: there is no instrument 'drum'"},
      {"song: [b]\ninstruments: {d: {layers: []}}\npatterns:\n  a: {d: x}", "test.yaml:1: there is no pattern 'b'"},
      {"song: [a]\ninstruments: {d: {layers: []}, e: {layers: []}}\npatterns:\n  a: {d: x x, e: x}",
       "test.yaml:4: 'e' has 1 steps where the pattern has 2"},
      {"song: [a]\ninstruments: {d: {layers: []}}\npatterns:\n  a: {d: . - x}", "test.yaml:4: '-' holds no note"},
      {"song: [a]\ninstruments: {d: {layers: []}}\npatterns:\n  a: {d: H4}", "test.yaml:4: 'H4' is no note"},
      {"layers: [{wave: noise}]\nsong: [a]", "test.yaml:1: a sound has either 'layers' or a 'song'"},
      {"layers: [{wave: noise}", "test.yaml:1: end of sequence flow not found"},
  };
  for (const auto& [yaml, message] : cases) {
    // The capture gives the structured binding a name of its own, as some compilers refuse to
    // capture one directly.
    ExpectError<DescriptionError>([&yaml = yaml] { ReadSound(yaml, "test.yaml"); }, message);
  }
}

/// Every sound that the build made, by its name.
std::map<std::string, std::vector<float>> GameSounds() {
  std::map<std::string, std::vector<float>> sounds;
  // Every entry of the folder is read as a WAV file, whatever its extension. A missing folder
  // throws, which fails the test that asked.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVELL_ASSET_DIR) / "sound")) {
    sounds.emplace(entry.path().stem().string(), ReadWav(entry.path()));
  }
  return sounds;
}

TEST(SynthTest, TheLoopCheckFindsAJumpOrAKinkAtTheJoin) {
  // A whole number of cycles brings the sample after the last back to the value of the first; any
  // fraction leaves a fault at the join.
  const auto wave = [](double cycles, auto shape) {
    std::vector<float> samples(1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<float>(shape(2 * std::numbers::pi * cycles * static_cast<double>(i) / 1000));
    }
    return samples;
  };
  const auto sine = [](double phase) { return std::sin(phase); };
  EXPECT_TRUE(LoopsWithoutASeam(wave(3, sine)));
  // The join leaps by about 1, where the steepest step inside is about 0.017.
  EXPECT_FALSE(LoopsWithoutASeam(wave(2.75, sine))) << "cut off at its top: a jump";
  // The slope turns from about -0.003 to +0.003 at the join, a bend of 0.006 where the sharpest
  // inside is about 0.00001.
  EXPECT_FALSE(LoopsWithoutASeam(wave(0.5, sine))) << "half a hump ends falling where it starts rising: a kink";
}

TEST(SynthTest, EveryGameSoundIsBuiltBelowFullScaleWithoutAClickAtItsEnds) {
  const std::map<std::string, std::vector<float>> sounds = GameSounds();
  for (const auto& [name, samples] : sounds) {
    // This ends the test at once, since the loop check below cannot take an empty sound.
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_LE(Peak(samples), kHeadroom) << name;
    // A sound that was built but came out silent fails here.
    EXPECT_GT(Peak(samples), 0.01) << name;
    // The name decides the rules: music is long and must loop, while anything else is short and
    // must start and end close to silence.
    if (name.starts_with("music_")) {
      EXPECT_GE(samples.size(), 30 * kSampleRate) << name;
      EXPECT_TRUE(LoopsWithoutASeam(samples)) << name;
    } else {
      EXPECT_LT(samples.size(), 5 * kSampleRate) << name;
      EXPECT_LT(Peak(samples, 0, 2), 0.01) << name;
      EXPECT_LT(Peak(samples, samples.size() - 2), 0.01) << name;
    }
  }
  // The loop above sees only the files that are there, so a sound that was never built is caught
  // here.
  for (const char* name : {"button",        "open_chest", "received_item", "received_skill", "upgrade",
                           "received_coin", "coin_multi", "received_exp",  "revive",         "die",
                           "win",           "lose",       "warning",       "fuse",           "wheel_roll",
                           "gun_shot",      "bullet_hit", "explosion",     "music_home",     "music_battle_1",
                           "music_battle_2"}) {
    EXPECT_TRUE(sounds.contains(name)) << name;
  }
}

TEST(SynthTest, NoGameSoundIsACopyOfAnotherAtAnotherLevel) {
  const std::map<std::string, std::vector<float>> sounds = GameSounds();
  // The measure is first shown to ignore the level: at half the loudness the same shot still
  // scores 1.
  std::vector<float> quieter = sounds.at("gun_shot");
  for (float& sample : quieter) sample *= 0.5F;
  EXPECT_NEAR(Likeness(sounds.at("gun_shot"), quieter), 1, 1e-6);
  for (auto first = sounds.begin(); first != sounds.end(); ++first) {
    // Starting after `first` compares each pair once and no sound with itself.
    for (auto second = std::next(first); second != sounds.end(); ++second) {
      EXPECT_LT(Likeness(first->second, second->second), 0.9) << first->first << " and " << second->first;
    }
  }
}

}  // namespace
}  // namespace orvell::synth
