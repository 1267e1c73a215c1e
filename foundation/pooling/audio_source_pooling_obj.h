#pragma once

#include <string>

#include "foundation/pooling/pooling_object.h"

namespace orvell {

class AudioSource;

/// A pooled source of one sound effect. Given back, it no longer counts as a copy of its clip.
class AudioSourcePoolingObj : public PoolingObject {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;

  AudioSource* audioSource = nullptr;
  /// The key of the clip that it plays.
  std::string currentClipPlaying;
};

}  // namespace orvell
