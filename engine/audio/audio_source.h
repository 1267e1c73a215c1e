#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace orvell {

class AudioClip;

/// Plays one clip at a time. Its time runs in real seconds while the application runs, on a device or in silence
/// alike, so that what waits for a clip to end sees it end at the same moment either way.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  const AudioClip* Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(const AudioClip* value);

  /// Read when it starts to play.
  bool loop = false;

  float Volume() const { return volume; }
  /// Clamped to 0 to 1, a factor of the clip's own amplitude.
  void SetVolume(float value);
  bool IsMuted() const { return muted; }
  /// Silences it and leaves it playing.
  void SetMute(bool value);

  /// From the start, also when it is already playing. Nothing without a clip or while it is not running.
  void Play();
  void Stop();
  /// Keeps its place until `UnPause`; nothing when it is not playing.
  void Pause();
  void UnPause();
  /// False while paused.
  bool IsPlaying() const { return playing && !paused; }
  /// Seconds into the clip; 0 when stopped.
  double Time() const;

 private:
  void Release();
  float HeardVolume() const { return muted ? 0 : volume; }

  const AudioClip* clip = nullptr;
  float volume = 1;
  bool muted = false;
  bool playing = false;
  bool paused = false;
  bool looping = false;
  double elapsed = 0;           ///< Real seconds since it started, less its pauses.
  std::int64_t startFrame = 0;  ///< The frame in which it started counts no time.
  int channel = -1;             ///< On the device, when there is one.
};

}  // namespace orvell
