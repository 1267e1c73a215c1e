#include "foundation/pooling/audio_source_pooling_obj.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<AudioSourcePoolingObj> kAudioSourcePoolingObj;

}  // namespace

void AudioSourcePoolingObj::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("audioSource", audioSource);
}

void AudioSourcePoolingObj::Despawn() {
  if (SoundManager* sound = SoundManager::Instance) {
    const auto counted = sound->playingSoundDic.find(currentClipPlaying);
    if (counted != sound->playingSoundDic.end()) --counted->second;
  }
  // Back in the pool it plays nothing, so that a second give-back does not count it off again.
  currentClipPlaying.clear();
  PoolingObject::Despawn();
}

}  // namespace orvell
