#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class AudioClip;
class AudioSource;
class AudioSourcePoolingObj;

/// Plays the music on two sources, so that a change of tune cross-fades, and every sound effect on a pooled source of
/// its own. A clip starts at most once in a window of three frames, and only while no more than `maxSfxPerSound`
/// copies of it play.
class SoundManager : public Component, public Singleton<SoundManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }
  void OnLateFrame() override { cachedExpFrame = false; }
  void OnDisable() override;

  /// Once, at the end of the start-up: home music, the rate limits' tables and the music switch.
  void Init();

  void PlayMusic(const AudioClip* clip, bool isLoop);
  void PlayMusicHome();
  /// One of `musicBattle` at random, for a run.
  void PlayMusicBattle();
  void PlaySoundFx(const AudioClip* clip, bool loop);
  /// At most once a frame, however many orbs are collected in it.
  void PlayRevicedExpSound();
  /// With `canDespawn`, a clip that does not loop gives its source back once it has played.
  void SetAudio(AudioSourcePoolingObj& source, const AudioClip* clip, bool loop, bool canDespawn);
  void Despawn(AudioSourcePoolingObj& source);
  /// Mutes both music sources, leaving them playing, exactly while the profile's music is off.
  void OnToggleMusic();

  /// The profile's switches; both on before the profile exists, as they are in a new one.
  bool MusicOn() const;
  bool SoundOn() const;
  float ValueFXSound() const { return 1; }
  float ValueBGMusic() const { return 1; }
  void GetSoundFxCash() {}
  void PauseMusic() {}
  void UnPauseMusic() {}

  /// A clip's key in the tables below.
  static std::string KeyOf(const AudioClip& clip);

  AudioSource* music_1 = nullptr;
  AudioSource* music_2 = nullptr;
  const AudioClip* musicHome = nullptr;
  std::vector<const AudioClip*> musicBattle;
  Template<AudioSourcePoolingObj> audioPrefabs;
  Disposables disposables{*this};
  int maxSfxPerSound = 20;
  /// Clip key to the copies counted as playing.
  std::map<std::string, int, std::less<>> playingSoundDic;

  const AudioClip* buttonSfx = nullptr;
  const AudioClip* openChestSfx = nullptr;
  const AudioClip* revicedItemSfx = nullptr;
  const AudioClip* revicedSkillSfx = nullptr;
  const AudioClip* upgradeSfx = nullptr;
  const AudioClip* revicedCoinSfx = nullptr;
  const AudioClip* coinMultiSfx = nullptr;
  const AudioClip* revicedExpSfx = nullptr;
  const AudioClip* reviveSfx = nullptr;
  const AudioClip* dieSfx = nullptr;
  const AudioClip* winSfx = nullptr;
  const AudioClip* loseSfx = nullptr;
  const AudioClip* warningSfx = nullptr;
  const AudioClip* fuseSfx = nullptr;

  /// The clip keys started in the current window of three frames.
  std::vector<std::string> lstPlayingSound;
  bool cachedExpFrame = false;

 private:
  void CrossFade(AudioSource& from, AudioSource& to, const AudioClip* clip, bool isLoop);
  void KillFades();

  /// Timers that go on while the manager is disabled: the window's, and the sources' returns.
  Disposables window{*this};
  Disposables returns{*this};
};

}  // namespace orvell
