#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace orvell {

struct FieldSource;

/// A sound that the build made, named by its path in the sound folder without `.wav`: `weapons/gun_shot`.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, double length)
      : name(std::move(name)), file(std::move(file)), length(length) {}

  const std::string& Name() const { return name; }
  const std::filesystem::path& File() const { return file; }
  /// Seconds.
  double Length() const { return length; }

 private:
  std::string name;
  std::filesystem::path file;
  double length;
};

/// Every clip in the `sound` folder of the built assets. Only the headers are read here; the samples are loaded by
/// the mixer when a clip first plays on a device.
class AudioClips {
 public:
  /// Throws `ContentError` on a file that is no PCM WAV.
  explicit AudioClips(const std::filesystem::path& assetFolder);

  /// Null when there is none of that name.
  const AudioClip* Find(std::string_view name) const;

 private:
  std::map<std::string, AudioClip, std::less<>> clips;
};

/// Lets content name a clip: `hitSfx: bullet_hit`.
void ReadValue(const FieldSource& source, const AudioClip*& clip);

}  // namespace orvell
