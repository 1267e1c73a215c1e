/*
 * Keeps the playing state and the clock of a source here and mirrors each change to a mixer
 * channel, if it got one. With `channel` at -1 the same code runs in silence. The source's own
 * pause and the application's are separate, and the channel sounds only when neither holds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/time/time.h"

namespace orvell {
namespace {

/// Far less than a sample, so that frames that add up to a clip's length end it despite rounding.
constexpr double kSlack = 1e-6;

}  // namespace

const Registered<AudioSource> kAudioSource;

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip).Optional();
  fields("loop", loop);
  fields("volume", volume).That(volume >= 0 && volume <= 1, "must be from 0 to 1");
  fields("mute", muted);
}

void AudioSource::OnLateFrame() {
  if (!playing || paused || Application::IsPaused() || startFrame == Time::FrameCount()) return;
  elapsed += Time::RealDelta();
  // `clip` cannot be null here: `Play` refuses to start without one, and `SetClip` stops the
  // source before changing it.
  if (!looping && elapsed >= clip->Length() - kSlack) Stop();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool applicationPaused) {
  // A source paused by its own `Pause` is skipped, so resuming the application does not make it
  // sound again.
  if (channel >= 0 && !paused) EngineLocal<Mixer>().SetPaused(channel, *this, applicationPaused);
}

void AudioSource::SetClip(const AudioClip* value) {
  Stop();
  clip = value;
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0F, 1.0F);
  if (channel >= 0) EngineLocal<Mixer>().SetVolume(channel, *this, HeardVolume());
}

void AudioSource::SetMute(bool value) {
  muted = value;
  if (channel >= 0) EngineLocal<Mixer>().SetVolume(channel, *this, HeardVolume());
}

void AudioSource::Play() {
  if (clip == nullptr || !IsRunning()) return;
  // Lets go of the channel of an earlier play first; otherwise that sound would go on with nothing
  // left to stop it.
  Release();
  playing = true;
  paused = false;
  // Copied so that a later change of `loop` does not put the clock at odds with the channel, which
  // was told once at its start.
  looping = loop;
  elapsed = 0;
  startFrame = Time::FrameCount();
  Mixer& mixer = EngineLocal<Mixer>();
  channel = mixer.Start(*this, *clip, looping, HeardVolume());
  // The pause has already been announced by now, so a sound started during it has to be held back
  // here.
  if (Application::IsPaused()) mixer.SetPaused(channel, *this, true);
}

void AudioSource::Stop() {
  Release();
  playing = false;
  paused = false;
  elapsed = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused = true;
  if (channel >= 0) EngineLocal<Mixer>().SetPaused(channel, *this, true);
}

void AudioSource::UnPause() {
  if (!playing || !paused) return;
  paused = false;
  if (channel >= 0 && !Application::IsPaused()) EngineLocal<Mixer>().SetPaused(channel, *this, false);
}

double AudioSource::Time() const {
  if (!playing || clip->Length() <= 0) return 0;
  // With a 2 s clip and 5 s elapsed, a loop is at 1 s and a single play is held at 2 s. The check
  // above keeps a zero length out of `fmod`.
  return looping ? std::fmod(elapsed, clip->Length()) : std::min(elapsed, clip->Length());
}

void AudioSource::Release() {
  if (channel < 0) return;
  EngineLocal<Mixer>().Halt(channel, *this);
  channel = -1;
}

}  // namespace orvell
