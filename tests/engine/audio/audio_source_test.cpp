/*
 * Checks a sound source's clock and state: when it counts as playing, where it is in its clip and
 * what stops it. Clips of known length are written to a temporary folder once for the whole suite.
 * Speaker builds a new engine around that folder and spawns one source, and tests then play it and
 * run frames. Most run without an open device, where time passes just the same; the last opens
 * SDL's dummy driver and closes it midway.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/expect_error.h"
#include "tools/synth/wav_file.h"

namespace orvell {
namespace {

constexpr int kRate = 44100;

/// Clips of known lengths in a sound folder of the test's own: `half` lasts 0.5 s.
class AudioSourceTest : public EngineFixture {
 protected:
  // Runs once before the first test, since the clips do not change. The process id in the folder's
  // name keeps processes running at the same time from writing over or removing each other's
  // files.
  static void SetUpTestSuite() {
    // Of this process alone: the tests run side by side.
    folder = std::filesystem::temp_directory_path() / ("orvell-audio-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "sound/ui");
    const auto write = [](const char* name, double seconds) {
      // The length is the number of samples divided by the rate: 0.5 s gives 22050 samples. The
      // level is constant because the tests look at time and state, not at what is heard.
      std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 1000);
      synth::WriteWav(folder / "sound" / name, samples, kRate);
    };
    write("half.wav", 0.5);
    write("ui/tick.wav", 0.05);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  // Builds the least content that loads: one sorting layer, one contact layer, no scenes, and the
  // given templates with the sound folder as their assets.
  static std::shared_ptr<const Content> WithClips(const std::string& templates) {
    return std::make_shared<const Content>(
        Content::Files{{"settings.yaml", "sortingLayers: [Default]\ncontactLayers: {Default: []}\nscenes: []"},
                       {"templates/test.yaml", templates}},
        folder);
  }

  // Replaces the engine, so a source from an earlier call is gone and its reference must not be
  // used again. The fields go into the template as they are written.
  AudioSource& Speaker(const std::string& fields = "clip: half") {
    content = WithClips("Speaker:\n  AudioSource: {" + fields + "}");
    engine.reset();
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    return *Spawn("Speaker").Get<AudioSource>();
  }

  static inline std::filesystem::path folder;
};

TEST_F(AudioSourceTest, ClipsAreNamedByTheirPathAndAMissingOneStopsTheLoad) {
  const auto clips = WithClips("Speaker:\n  AudioSource: {clip: ui/tick}");
  const auto speaker = clips->FindTemplate<AudioSource>("Speaker");
  ASSERT_NE(speaker->Clip(), nullptr);
  // The name is the path under the sound folder without its ending. A bare 'tick' is therefore
  // refused in the cases below.
  EXPECT_EQ(speaker->Clip()->Name(), "ui/tick");
  EXPECT_NEAR(speaker->Clip()->Length(), 0.05, 1e-4);

  const std::pair<std::string, std::string> cases[] = {
      {"clip: tick", "no sound 'tick'"},
      {"clip: half, volume: 1.5", "'volume' must be from 0 to 1"},
  };
  for (const auto& [fields, message] : cases) {
    // The fields stand on the third line of the template text, and that is the line the message
    // must give.
    ExpectError<ContentError>([&fields = fields] { WithClips("Speaker:\n  AudioSource:\n    {" + fields + "}"); },
                              "templates/test.yaml:3: " + message);
  }
}

TEST_F(AudioSourceTest, InSilenceItEndsOnceItsClipsLengthHasPassedAtAnyFrameRate) {
  for (const int fps : {30, 60, 144}) {
    AudioSource& source = Speaker();
    source.Play();
    // The first frame at which the clip's length has passed: 15 at 30 frames a second, 30 at 60
    // and 72 at 144. The loop stops one short, where the source must still play.
    const int frames = static_cast<int>(std::ceil(0.5 * fps));
    for (int i = 1; i < frames; ++i) engine->Frame(1.0 / fps);
    EXPECT_TRUE(source.IsPlaying()) << fps;
    EXPECT_NEAR(source.Time(), (frames - 1.0) / fps, 1e-6) << fps;
    engine->Frame(1.0 / fps);
    EXPECT_FALSE(source.IsPlaying()) << fps;
    // Once it has ended, the time is back at 0 and does not stay at the clip's length.
    EXPECT_EQ(source.Time(), 0);
  }
}

TEST_F(AudioSourceTest, ItPlaysInRealTimeWhateverTheTimeScaleAndStandsStillWhileTheApplicationIsPaused) {
  AudioSource& source = Speaker();
  source.Play();
  // Game time stands still from here, yet the source's own time goes on.
  Time::SetScale(0);
  Run(0.2);
  EXPECT_NEAR(source.Time(), 0.2, 1e-6);
  Application::Pause();
  Run(5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.2, 1e-6);
  Application::Resume();
  Run(0.3);
  // 0.2 s before the pause and 0.3 s after it make up the whole clip; the 5 s between do not
  // count.
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnAndWrapsItsTime) {
  AudioSource& source = Speaker("clip: half, loop: true");
  source.Play();
  Run(1.25);
  EXPECT_TRUE(source.IsPlaying());
  // 1.25 s is two full passes of 0.5 s and 0.25 s of a third.
  EXPECT_NEAR(source.Time(), 0.25, 1e-6);
  source.loop = false;  // Taken when it starts.
  Run(1);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausedItKeepsItsPlaceAndGoesOnFromThere) {
  AudioSource& source = Speaker();
  source.Play();
  Run(0.2);
  source.Pause();
  Run(1);
  // A paused source does not count as playing, though it keeps its time.
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.2, 1e-6);
  source.UnPause();
  Run(0.25);
  // 0.2 + 0.25 = 0.45 s, just short of the end; the next 0.05 s reaches it.
  EXPECT_TRUE(source.IsPlaying());
  Run(0.05);
  EXPECT_FALSE(source.IsPlaying());

  source.Pause();  // Nothing to pause.
  // Going on after a pause that held nothing must not start the ended clip again.
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeLeaveItPlayingAndVolumeStaysWithinItsRange) {
  AudioSource& source = Speaker("clip: half, volume: 0.5, mute: true");
  EXPECT_EQ(source.Volume(), 0.5F);
  EXPECT_TRUE(source.IsMuted());
  source.Play();
  Run(0.2);
  EXPECT_TRUE(source.IsPlaying());
  source.SetMute(false);
  source.SetVolume(3);
  // Values set from code are brought into the range from 0 to 1, while content with a volume
  // outside it is refused at load.
  EXPECT_EQ(source.Volume(), 1);
  source.SetVolume(-1);
  EXPECT_EQ(source.Volume(), 0);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ItStopsWhenItsObjectIsDeactivatedAndCannotStartThere) {
  AudioSource& source = Speaker();
  source.Play();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Play on an inactive object does nothing and is not kept for later.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Object().SetActive(true);
  source.Play();
  // Taking the clip away stops the sound, and without a clip Play has no effect.
  source.SetClip(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OnADeviceSourcesKeepTheSameTimeAndMoreThanTheFirstChannelsCanSound) {
  struct DummyDevice {  // Mixes into nothing, so the test needs no speaker.
    // SDL reads this variable when the audio opens, so the object has to exist before Audio::Open.
    // Its destructor clears the variable again for later tests.
    DummyDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~DummyDevice() { unsetenv("SDL_AUDIODRIVER"); }
  } dummy;
  AudioSource& first = Speaker();
  ASSERT_TRUE(Audio::Open());
  std::vector<AudioSource*> sources{&first};
  for (int i = 0; i < 40; ++i) sources.push_back(Spawn("Speaker").Get<AudioSource>());
  for (AudioSource* source : sources) source->Play();
  first.SetVolume(0.3F);
  // Paused before any frame has run, so the first source keeps time 0 while the other 40 go on.
  first.Pause();
  Run(0.3);
  first.UnPause();
  Application::Pause();
  Run(1);
  Application::Resume();
  Run(0.15);
  // The others have played 0.3 + 0.15 = 0.45 s, without the second spent in the application's
  // pause. Another 0.1 s takes them past their end.
  EXPECT_TRUE(sources.back()->IsPlaying());
  Run(0.1);
  EXPECT_FALSE(sources.back()->IsPlaying());
  // The first has only the time since it went on: 0.15 + 0.1 = 0.25 s.
  EXPECT_NEAR(first.Time(), 0.25, 1e-6);
  Run(0.25);
  EXPECT_FALSE(first.IsPlaying());
  first.Play();  // On a channel that another has let go.
  EXPECT_TRUE(first.IsPlaying());
  // Closes the device under a playing source, whose time must run on in silence to its end.
  Audio::Close();
  EXPECT_FALSE(Audio::IsOpen());
  Run(0.6);
  EXPECT_FALSE(first.IsPlaying());
}

}  // namespace
}  // namespace orvell
