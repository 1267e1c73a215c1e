#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvell::synth {

/// Rounds samples from -1 to 1 to 16 bits.
std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);

/// A mono 16-bit PCM WAV file. Throws `std::runtime_error` when it cannot be written.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace orvell::synth
