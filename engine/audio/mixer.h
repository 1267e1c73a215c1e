#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

struct Mix_Chunk;

namespace orvell {

class AudioClip;

/// The open device's channels, one for each source that is sounding on it. The sources keep the time; this only
/// makes them heard.
class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() { Close(); }

  bool Open();
  void Close();
  bool IsOpen() const { return open; }

  /// The channel that now plays the clip for `owner`, or -1 when there is no device or the clip cannot be loaded.
  int Start(const Tracked& owner, const AudioClip& clip, bool loop, float volume);
  /// These do nothing unless `owner` holds the channel still, as it may not once the device has closed.
  void Halt(int channel, const Tracked& owner);
  void SetPaused(int channel, const Tracked& owner, bool paused);
  void SetVolume(int channel, const Tracked& owner, float volume);

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  bool Holds(int channel, const Tracked& owner) const {
    return open && channel >= 0 && channel < static_cast<int>(owners.size()) && owners[channel] == &owner;
  }
  Mix_Chunk* Load(const AudioClip& clip);
  int FreeChannel();

  bool open = false;
  std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
  std::vector<Handle<const Tracked>> owners;  ///< By channel.
};

}  // namespace orvell
