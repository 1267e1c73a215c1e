/*
 * Checks how the sound manager cross-fades its two music sources, limits and counts effects, and
 * follows the profile's sound switches. The fixture's Init has already put the home music on
 * music_1 when a test body begins. Tests then ask for sounds, step frames with Run, and read both
 * the manager's count per clip and the pool's list of active sources. Music fades go on at time
 * scale 0, while an effect's end waits for scaled time, so each test has to mind which clock it
 * moves.
 */
#include "foundation/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/scene/events.h"
#include "engine/time/time.h"
#include "foundation/constant.h"
#include "foundation/data_player.h"
#include "foundation/player.h"
#include "foundation/pooling/audio_source_pooling_obj.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

class SoundManagerTest : public ManagersFixture {
 protected:
  void SetUp() override {
    StartManagers("Profile: {Player: {}}");
    // This points into the spawned player's own data, so a test flips a switch for the manager by
    // writing through it.
    profile = &Spawn("Profile").Get<Player>()->PLayerData();
    sound = SoundManager::Instance;
    sound->Init();
  }

  const AudioClip* Clip(std::string_view name) const { return content->Library<AudioClips>().Find(name); }
  // Uses find, not operator[], because a lookup must not add an entry: the sound-off test expects
  // the dictionary to stay empty. An absent clip counts as 0.
  int Counted(std::string_view name) const {
    const auto found = sound->playingSoundDic.find(name);
    return found != sound->playingSoundDic.end() ? found->second : 0;
  }
  /// The effect sources handed out and not yet given back.
  std::size_t Playing() const {
    const auto& pools = ObjectPooler::Instance->Pools();
    const auto pool = pools.find("sound_source");
    return pool != pools.end() ? pool->second.activeList.size() : 0;
  }
  /// Past the three-frame window.
  void NextWindow() { Run(3.0 / 60); }

  SoundManager* sound = nullptr;
  /// Where the sound manager reads the switches.
  DataPlayer* profile = nullptr;
};

TEST_F(SoundManagerTest, ANewTuneFadesInOverHalfASecondOfRealTimeAsTheOldOneFadesOut) {
  AudioSource& first = *sound->music_1;
  AudioSource& second = *sound->music_2;
  ASSERT_EQ(first.Clip(), sound->musicHome);
  EXPECT_TRUE(first.IsPlaying());

  Time::SetScale(0);  // A change of tune does not wait for the run.
  sound->PlayMusic(Clip("music_battle_1"), true);
  EXPECT_EQ(second.Clip(), Clip("music_battle_1"));
  EXPECT_TRUE(second.loop);
  // Halfway through the 0.5 s fade, 0.25 / 0.5 puts both volumes near 0.5. The tolerance of 0.05
  // allows for 0.025 s, about one and a half frames.
  Run(0.25);
  EXPECT_NEAR(first.Volume(), 0.5F, 0.05F);
  EXPECT_NEAR(second.Volume(), 0.5F, 0.05F);
  Run(0.3);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(first.Clip(), nullptr);
  EXPECT_EQ(second.Volume(), 1);

  // And back the other way.
  sound->PlayMusicHome();
  Run(0.6);
  EXPECT_EQ(first.Clip(), sound->musicHome);
  EXPECT_EQ(first.Volume(), 1);
  EXPECT_EQ(second.Clip(), nullptr);
}

TEST_F(SoundManagerTest, AChangeDuringACrossFadeTakesTheFirstMusicSourceAsTheCurrentOne) {
  sound->PlayMusic(Clip("music_battle_1"), true);
  Run(0.2);
  // Only 0.2 s in, both sources still hold a clip. The new request ends the first fade on the
  // spot: music_1 jumps back to full volume and music_2 swaps its clip and restarts from 0.
  sound->PlayMusic(Clip("music_battle_2"), true);
  EXPECT_EQ(sound->music_1->Volume(), 1);
  EXPECT_EQ(sound->music_2->Clip(), Clip("music_battle_2"));
  EXPECT_EQ(sound->music_2->Volume(), 0);
  Run(0.6);
  EXPECT_FALSE(sound->music_1->IsPlaying());
  EXPECT_EQ(sound->music_2->Volume(), 1);
}

TEST_F(SoundManagerTest, TheStartUpPlaysTheHomeMusicEvenOverARunThatStartedBeforeIt) {
  sound->PlayMusicBattle();
  Run(1);
  ASSERT_TRUE(sound->music_2->IsPlaying());
  sound->Init();
  EXPECT_EQ(sound->music_1->Clip(), sound->musicHome);
  EXPECT_TRUE(sound->music_1->IsPlaying());
  EXPECT_FALSE(sound->music_2->IsPlaying());
}

TEST_F(SoundManagerTest, TheMusicSwitchMutesBothSourcesAndStopsNeither) {
  // The fade this starts keeps both sources playing while the switch is flipped, which the checks
  // on IsPlaying need.
  sound->PlayMusic(Clip("music_battle_1"), true);
  profile->musicSetting = false;
  Events::Emit(Constant::ON_SOUND_SETTING_CHANGE);
  EXPECT_TRUE(sound->music_1->IsMuted());
  EXPECT_TRUE(sound->music_2->IsMuted());
  EXPECT_TRUE(sound->music_1->IsPlaying());
  EXPECT_TRUE(sound->music_2->IsPlaying());

  profile->musicSetting = true;
  Events::Emit(Constant::ON_SOUND_SETTING_CHANGE);
  EXPECT_FALSE(sound->music_1->IsMuted());
}

TEST_F(SoundManagerTest, WithTheSoundOffNoEffectStartsAndNothingIsCountedWhileTheMusicPlays) {
  profile->soundSetting = false;
  sound->PlaySoundFx(sound->buttonSfx, false);
  sound->PlayRevicedExpSound();
  EXPECT_EQ(Playing(), 0U);
  EXPECT_TRUE(sound->playingSoundDic.empty());
  EXPECT_TRUE(sound->music_1->IsPlaying());
}

TEST_F(SoundManagerTest, AClipStartsOnceInAWindowOfThreeFramesHoweverOftenItIsAskedFor) {
  const AudioClip* blast = Clip("explosion");
  for (int i = 0; i < 50; ++i) sound->PlaySoundFx(blast, false);
  sound->PlaySoundFx(sound->buttonSfx, false);  // Another clip has a window of its own.
  EXPECT_EQ(Playing(), 2U);
  EXPECT_EQ(Counted("explosion"), 1);

  // Asked for on every frame of three more windows, it starts once in each.
  NextWindow();
  // Nine frames make three windows, with starts on frames 0, 3 and 6; with the first blast that
  // gives 4. The count falls when a clip ends, so the clip must outlast these dozen frames.
  for (int frame = 0; frame < 9; ++frame) {
    sound->PlaySoundFx(blast, false);
    Run(1.0 / 60);
  }
  EXPECT_EQ(Counted("explosion"), 4);
}

TEST_F(SoundManagerTest, TwentyOneCopiesOfAClipPlayAtOnceAndAnotherOnlyOnceOneHasEnded) {
  const AudioClip* shot = Clip("gun_shot");
  for (int i = 0; i < 25; ++i) {
    sound->PlaySoundFx(shot, true);  // Looping, so that none ends by itself.
    // Each request gets a fresh window, so the last 4 of the 25 are refused by the limit on copies
    // and not by the window.
    NextWindow();
  }
  EXPECT_EQ(Counted("gun_shot"), 21);
  EXPECT_EQ(Playing(), 21U);

  const Pool& pool = ObjectPooler::Instance->Pools().at("sound_source");
  auto& ended = *dynamic_cast<AudioSourcePoolingObj*>(pool.activeList.front().Get());
  sound->Despawn(ended);
  ended.Despawn();  // Given back twice, it still counts off once.
  EXPECT_EQ(Counted("gun_shot"), 20);
  sound->PlaySoundFx(shot, true);
  EXPECT_EQ(Counted("gun_shot"), 21);
  EXPECT_EQ(Playing(), 21U);
}

TEST_F(SoundManagerTest, AnEffectGivesItsSourceBackOnceItsClipHasPlayedInRunTime) {
  const AudioClip* hit = Clip("bullet_hit");
  sound->PlaySoundFx(hit, false);
  const Pool& pool = ObjectPooler::Instance->Pools().at("sound_source");
  auto* source = dynamic_cast<AudioSourcePoolingObj*>(pool.activeList.front().Get());
  EXPECT_EQ(source->currentClipPlaying, SoundManager::KeyOf(*hit));
  EXPECT_TRUE(source->audioSource->IsPlaying());

  Time::SetScale(0);  // Stopped time keeps it counted.
  // More real time than the clip's length passes, yet no scaled time, so the source must still be
  // held.
  Run(hit->Length() + 0.2);
  EXPECT_EQ(Counted("bullet_hit"), 1);
  Time::SetScale(1);
  Run(hit->Length() + 0.1);
  EXPECT_EQ(Counted("bullet_hit"), 0);
  EXPECT_EQ(Playing(), 0U);
  EXPECT_FALSE(source->Object().IsActive());
}

TEST_F(SoundManagerTest, TheExperienceSoundPlaysOnceAFrame) {
  for (int i = 0; i < 3; ++i) {
    sound->PlayRevicedExpSound();
    sound->lstPlayingSound.clear();  // Not the window, but the frame, holds it back.
  }
  EXPECT_EQ(Counted("received_exp"), 1);
  // One frame lifts the guard per frame but not the three-frame window, hence the second clear.
  Run(1.0 / 60);
  sound->lstPlayingSound.clear();
  sound->PlayRevicedExpSound();
  EXPECT_EQ(Counted("received_exp"), 2);
}

}  // namespace
}  // namespace orvell
