#pragma once

#include <vector>

#include "foundation/pooling/pooling_object.h"

namespace orvell {

class ParticleSystem;
class SpriteRenderer;
struct Sprite;

/// A one-off or looping visual: sprite frames stepped on a timer, or a particle system. It plays each time its pool
/// hands it out, and goes back by itself after its last frame, at the end of its fade or when its particles stop.
class AnimationEffect : public PoolingObject {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnCreate() override;
  /// The pool places an effect only after handing it out, and a parent may carry it, so its depth follows it.
  void OnLateFrame() override;

  void OnSpawn() override;
  void Despawn() override;
  void OnDisable() override;
  /// Stays `timeStay` seconds, then fades to a trace over `timefade` and goes back.
  virtual void FadeDie();

  void PlayFx();
  /// The next frame; past the last, frame 0 again for a looping effect, else back to the pool.
  void PlayAnim();
  /// Halts the frames, the fade and the particles; a particle effect still goes back once its last particle dies.
  void Stop();
  void SetFlipX(bool flip);

  float PlayTime() const { return playTime; }
  /// Starts again from the first tick, each pass lasting `value` seconds.
  void SetPlayTime(float value);

  int FrameShown() const { return spId; }

  /// Frames stepped by code; else a particle system.
  bool useAnimator = true;
  /// The frames repeat until something stops the effect.
  bool loopAnim = false;
  /// A looping effect fades out and ends by itself.
  bool fadeDie = false;
  /// Seconds a fading effect stays before it fades, and seconds of the fade.
  float timeStay = 1;
  float timefade = 1;
  SpriteRenderer* spr = nullptr;
  std::vector<const Sprite*> spriteSet;
  /// Seconds of one pass through all the frames.
  float playTime = 0.5F;
  ParticleSystem* particles = nullptr;
  int spId = -1;

 private:
  /// As `Stop`, without the particles' notice, for when the effect is being put away or played again at once.
  void Halt();
  void ShowFrame(int index);
  void SortByDepth();
};

}  // namespace orvell
