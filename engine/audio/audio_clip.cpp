/*
 * Builds the index of sounds by walking the asset folder and working out each clip's length from
 * its headers, then resolves the names that content gives. `ReadValue` goes through the content's
 * shared library, so the first clip named sets off the whole scan, and a broken file anywhere in
 * the folder throws there.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/field_source.h"

namespace orvell {
namespace {

// Reads a little-endian number from its last byte down, whatever the machine's own order: the
// bytes 44 AC 00 00 in hex give 0xAC44, or 44100. The cast keeps bytes from 0x80 up from being
// extended as negative numbers.
std::uint32_t Little(const char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

/// Seconds of sound in a RIFF WAV file of integer samples, read from its chunk headers.
double LengthOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Always throws; the `double` return type only lets callers write `return fail(...)`.
  const auto fail = [&file](std::string_view what) -> double {
    throw ContentError(fmt::format("{}:1: {}", file.string(), what));
  };
  std::array<char, 12> riff{};
  if (!stream.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
      std::string_view(riff.data() + 8, 4) != "WAVE") {
    return fail("not a WAV file");
  }
  std::uint32_t bytesPerSecond = 0;
  for (std::array<char, 8> header{}; stream.read(header.data(), header.size());) {
    const std::string_view id(header.data(), 4);
    const std::uint32_t size = Little(header.data() + 4, 4);
    if (id == "fmt ") {
      std::array<char, 16> format{};
      if (size < format.size() || !stream.read(format.data(), format.size())) return fail("a broken format chunk");
      if (Little(format.data(), 2) != 1) return fail("not integer PCM");
      bytesPerSecond = Little(format.data() + 8, 4);
      // The format chunk may be longer than the 16 bytes read: with a size of 18, two more are
      // skipped to reach the next header.
      stream.seekg(size - format.size() + size % 2, std::ios::cur);
    } else if (id == "data") {
      if (bytesPerSecond == 0) return fail("the data comes before its format");
      // Bytes of sound over bytes a second: 441000 at 176400 a second last 2.5 s.
      return static_cast<double>(size) / bytesPerSecond;
    } else {
      stream.seekg(size + size % 2, std::ios::cur);  // Chunks are padded to an even size.
    }
  }
  return fail("no sound data");
}

}  // namespace

AudioClips::AudioClips(const std::filesystem::path& assetFolder) {
  const std::filesystem::path folder = assetFolder / "sound";
  // Assets without a sound folder give an empty index rather than an error.
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    // The generic form has forward slashes on every platform, so names in content match
    // everywhere.
    std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
    clips.emplace(name, AudioClip(name, entry.path(), LengthOf(entry.path())));
  }
}

const AudioClip* AudioClips::Find(std::string_view name) const {
  const auto found = clips.find(name);
  return found != clips.end() ? &found->second : nullptr;
}

void ReadValue(const FieldSource& source, const AudioClip*& clip) {
  clip = source.content.Library<AudioClips>().Find(source.node.Text());
  if (clip == nullptr) source.node.Fail(fmt::format("no sound '{}'", source.node.text));
}

}  // namespace orvell
