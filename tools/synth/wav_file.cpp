/*
 * Turns float samples into 16-bit integers and stores them behind a 44-byte RIFF header, which
 * states the data size before the first sample.
 */
#include "tools/synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace orvell::synth {
namespace {

// Lowest byte first, as RIFF needs on any host: 0x1234 in 2 bytes goes out as 34 12.
void Put(std::ofstream& stream, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) stream.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

std::vector<std::int16_t> ToPcm(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::ranges::transform(samples, pcm.begin(), [](float sample) {
    // Clamping first keeps a loud sample within ±32767, where the cast can't overflow; 0.5 gives
    // 16383.5, rounded to 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767));
  });
  return pcm;
}

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  std::ofstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  stream.write("RIFF", 4);
  // Counts what follows this field, so the header adds 44 - 8 = 36.
  Put(stream, 36 + dataBytes, 4);
  stream.write("WAVEfmt ", 8);
  Put(stream, 16, 4);  // The size of the format chunk.
  Put(stream, 1, 2);   // Integer PCM.
  Put(stream, 1, 2);   // Mono.
  Put(stream, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes a second: 44100 frames give 88200.
  Put(stream, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  Put(stream, 2, 2);  // Bytes a frame.
  Put(stream, 16, 2);
  stream.write("data", 4);
  Put(stream, dataBytes, 4);
  for (const std::int16_t sample : samples) Put(stream, static_cast<std::uint16_t>(sample), 2);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace orvell::synth
