/*
 * Plays music on two sources that cross-fade into each other, and sound effects on spawned sources
 * that are given back when their clip ends. Init resets the effect bookkeeping, listens for
 * setting changes, starts the home music and starts the timer that reopens the effect window. An
 * effect passes the sound setting, the window and the count for its clip before it gets a source.
 * Music follows its setting by muting, so it can be switched at any moment without restarting a
 * track.
 */
#include "foundation/sound_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/time/random.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/audio_source_pooling_obj.h"

namespace orvell {
namespace {

const Registered<SoundManager> kSoundManager;

/// Real seconds of a cross-fade.
constexpr float kFadeTime = 0.5F;
/// A clip starts at most once in this many frames.
constexpr int kWindowFrames = 3;

// The tween belongs to the source, which is how KillFades finds it. It runs in real time, so a
// paused or slowed game does not hold up the fade.
Tween FadeVolume(AudioSource& source, float from, float to) {
  return Tweens::Between(source, from, to, kFadeTime, [&source](float volume) { source.SetVolume(volume); })
      .Eased(Ease::Linear)
      .InRealTime();
}

}  // namespace

// Effects are told apart by clip name, so clips with the same name share one window and one count.
std::string SoundManager::KeyOf(const AudioClip& clip) { return clip.Name(); }

void SoundManager::Describe(Fields& fields) {
  fields("music_1", music_1);
  fields("music_2", music_2);
  fields("musicHome", musicHome);
  fields("musicBattle", musicBattle).NotEmpty();
  fields("audioPrefabs", audioPrefabs);
  fields("maxSfxPerSound", maxSfxPerSound).NotNegative();
  fields("buttonSfx", buttonSfx);
  fields("openChestSfx", openChestSfx);
  fields("revicedItemSfx", revicedItemSfx);
  fields("revicedSkillSfx", revicedSkillSfx);
  fields("upgradeSfx", upgradeSfx);
  fields("revicedCoinSfx", revicedCoinSfx);
  fields("coinMultiSfx", coinMultiSfx);
  fields("revicedExpSfx", revicedExpSfx);
  fields("reviveSfx", reviveSfx);
  fields("dieSfx", dieSfx);
  fields("winSfx", winSfx);
  fields("loseSfx", loseSfx);
  fields("warningSfx", warningSfx);
  fields("fuseSfx", fuseSfx);
}

// Counts as on until the player exists, so music can start before the profile is there.
bool SoundManager::MusicOn() const { return Player::Instance == nullptr || Player::Instance->GetMusicSetting(); }

bool SoundManager::SoundOn() const { return Player::Instance == nullptr || Player::Instance->GetSoundSetting(); }

void SoundManager::Init() {
  playingSoundDic.clear();
  lstPlayingSound.clear();
  if (SoundOn()) {
    for (AudioSource* music : {music_1, music_2}) {
      if (music->IsPlaying()) music->Pause();
    }
  }
  Events::Listen(Constant::ON_SOUND_SETTING_CHANGE, *this, [this] { OnToggleMusic(); });
  PlayMusic(musicHome, true);
  // The old timer is dropped first, so calling Init again does not leave two of them clearing the
  // list.
  window.Dispose();
  // One window serves all clips and runs on its own clock, not from the start of each clip.
  window.Every(Wait::Frames(kWindowFrames), [this] { lstPlayingSound.clear(); });
}

void SoundManager::OnDisable() {
  Events::StopListening(Constant::ON_SOUND_SETTING_CHANGE, *this);
  KillFades();
  disposables.Dispose();
}

void SoundManager::OnToggleMusic() {
  const bool muted = !MusicOn();
  // Both sources are set, as either may hold the current track.
  music_1->SetMute(muted);
  music_2->SetMute(muted);
}

void SoundManager::PlayMusic(const AudioClip* clip, bool isLoop) {
  if (clip == nullptr) return;
  // Applies the setting at each start, so a new track begins muted when music is off.
  OnToggleMusic();
  // Running fades must end here, or they would go on changing the volumes that the new track is
  // about to set.
  KillFades();
  if (!music_1->IsPlaying() && !music_2->IsPlaying()) {
    music_1->SetClip(clip);
    music_1->loop = isLoop;
    music_1->SetVolume(1);
    music_1->Play();
  } else if (music_1->IsPlaying()) {
    // If both sources are playing, in the middle of a cross-fade, music_1 is the one that fades
    // out and music_2 gets the new clip.
    CrossFade(*music_1, *music_2, clip, isLoop);
  } else {
    CrossFade(*music_2, *music_1, clip, isLoop);
  }
}

void SoundManager::CrossFade(AudioSource& from, AudioSource& to, const AudioClip* clip, bool isLoop) {
  // A fade cut short leaves volumes somewhere in between, so both are set to their starting
  // values.
  from.SetVolume(1);
  to.SetVolume(0);
  to.loop = isLoop;
  to.SetClip(clip);
  to.Play();
  // The outgoing source keeps its clip until it has faded to silence.
  FadeVolume(from, 1, 0).OnComplete([&from] { from.SetClip(nullptr); });
  FadeVolume(to, 0, 1);
}

void SoundManager::KillFades() {
  Tweens::Kill(*music_1);
  Tweens::Kill(*music_2);
}

void SoundManager::PlayMusicHome() { PlayMusic(musicHome, true); }

void SoundManager::PlayMusicBattle() {
  if (!musicBattle.empty()) PlayMusic(Random::Pick(musicBattle), true);
}

void SoundManager::PlaySoundFx(const AudioClip* clip, bool loop) {
  // Leaves before any bookkeeping, so an effect that is switched off uses up neither the window
  // nor the count.
  if (!SoundOn() || clip == nullptr) return;
  std::string key = KeyOf(*clip);
  // Ten hits with the same clip in one frame make one sound; the other nine stop here.
  if (std::ranges::find(lstPlayingSound, key) != lstPlayingSound.end()) return;
  lstPlayingSound.push_back(key);

  const auto counted = playingSoundDic.find(key);
  if (counted == playingSoundDic.end()) {
    playingSoundDic.emplace(key, 1);
  } else if (counted->second > maxSfxPerSound) {
    return;
  } else {
    ++counted->second;
  }
  SetAudio(*Helper::SpawnAudioSource(audioPrefabs), clip, loop, true);
}

void SoundManager::PlayRevicedExpSound() {
  if (cachedExpFrame) return;
  cachedExpFrame = true;
  PlaySoundFx(revicedExpSfx, false);
}

void SoundManager::SetAudio(AudioSourcePoolingObj& source, const AudioClip* clip, bool loop, bool canDespawn) {
  source.currentClipPlaying = KeyOf(*clip);
  AudioSource& audio = *source.audioSource;
  // Clip, loop and volume are all set again, since a pooled source may still carry those of its
  // last use.
  audio.SetClip(clip);
  audio.loop = loop;
  audio.SetVolume(1);
  audio.Play();
  // In run time and in no set of the source's, so that it runs out even when the run ends first.
  if (canDespawn && !loop) {
    // The handle is tested when the time is up, because the source may be gone by then. A looping
    // clip gets no such timer and plays until something else stops it.
    returns.After(clip->Length(), [this, held = Handle<AudioSourcePoolingObj>(&source)] {
      if (held) Despawn(*held);
    });
  }
}

void SoundManager::Despawn(AudioSourcePoolingObj& source) {
  // Silenced before it is given back, so an idle source does not go on sounding.
  source.audioSource->Stop();
  source.Despawn();
}

}  // namespace orvell
