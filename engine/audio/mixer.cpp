/*
 * Opens the SDL_mixer device, loads each clip when it is first played, and hands out channels.
 * `Start` records the owner of the channel it returns, and later calls must name the same owner,
 * so a number left from before a close or a reuse changes nothing. The owner list is kept as long
 * as the device's channel list, with the same indexes.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"

namespace orvell {
namespace {

constexpr int kRate = 44100;
/// Samples a channel mixes ahead: about 23 ms, short enough that a shot is heard with its flash.
constexpr int kBuffer = 1024;
constexpr int kFirstChannels = 32;

// Maps 0 to 1 onto SDL_mixer's whole steps: 0.5 of 128 gives 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

bool Mixer::Open() {
  if (open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(fmt::format("No sound: {}", SDL_GetError()));
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBuffer) != 0) {
    Log::Error(fmt::format("No sound: {}", Mix_GetError()));
    // Undoes the initialisation above, so a failed opening leaves nothing held and can be tried
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  owners.assign(Mix_AllocateChannels(kFirstChannels), nullptr);
  open = true;
  return true;
}

void Mixer::Close() {
  // The exchange makes a second call do nothing, as when the destructor follows an explicit
  // `Close`.
  if (!std::exchange(open, false)) return;
  Mix_HaltChannel(-1);
  chunks.clear();  // Before the device goes, as the mixer wants.
  owners.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Start(const Tracked& owner, const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = open ? Load(clip) : nullptr;
  if (chunk == nullptr) return -1;
  const int channel = FreeChannel();
  // Set before playing, because a channel keeps the volume of its last user and the new sound
  // would begin at that.
  Mix_Volume(channel, MixVolume(volume));
  // SDL_mixer counts repeats after the first play: 0 plays once, -1 without end.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
  owners[channel] = &owner;
  return channel;
}

void Mixer::Halt(int channel, const Tracked& owner) {
  if (!Holds(channel, owner)) return;
  Mix_HaltChannel(channel);
  owners[channel] = nullptr;
}

void Mixer::SetPaused(int channel, const Tracked& owner, bool paused) {
  if (!Holds(channel, owner)) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void Mixer::SetVolume(int channel, const Tracked& owner, float volume) {
  if (Holds(channel, owner)) Mix_Volume(channel, MixVolume(volume));
}

Mix_Chunk* Mixer::Load(const AudioClip& clip) {
  // The slot stays even when loading fails, so a bad file is tried and logged once, and later
  // plays find the null and stay silent.
  auto [slot, added] = chunks.try_emplace(&clip);
  if (added) {
    slot->second.reset(Mix_LoadWAV(clip.File().c_str()));
    if (!slot->second) Log::Error(fmt::format("Sound '{}' cannot be played: {}", clip.Name(), Mix_GetError()));
  }
  return slot->second.get();
}

/// A channel belongs to its owner until the owner lets it go or is gone, so one that stops late never cuts off
/// another's sound.
int Mixer::FreeChannel() {
  // A handle also reads as null once its owner is gone. Its sound may still be running then, and
  // playing on that channel replaces it.
  const auto free = std::ranges::find_if(owners, [](const auto& owner) { return owner == nullptr; });
  if (free != owners.end()) return static_cast<int>(free - owners.begin());
  const int first = static_cast<int>(owners.size());
  // Doubles when all are taken: 32 become 64, and the first new one, 32, is returned.
  owners.resize(Mix_AllocateChannels(first * 2), nullptr);
  return first;
}

bool Audio::Open() { return EngineLocal<Mixer>().Open(); }
void Audio::Close() { EngineLocal<Mixer>().Close(); }
bool Audio::IsOpen() { return EngineLocal<Mixer>().IsOpen(); }

}  // namespace orvell
