#pragma once

#include "engine/core/curve.h"
#include "engine/time/routine.h"
#include "gameplay/weapons/active_skill.h"
#include "gameplay/weapons/flames/held_bullets.h"

namespace orvell {

class AudioClip;

/// Each cool-down, sends its number of rings of force out from the vehicle, one each interval; they move with it.
class ShockWaveSupportActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Dispose() override;
  void ExcuteSkill() override;

  /// The volley, ring by ring.
  Routine IEExcute();
  /// One ring.
  void ShotBullet();

  /// Seconds between two rings, before the cool-down reduction.
  float baseInterval = 1;
  /// How a ring grows over its time.
  Curve scaleCurve;
  /// Seconds that a ring takes to reach its full size.
  float fxTime = 0.4F;
  const AudioClip* Sfx = nullptr;

 private:
  HeldBullets rings;
};

}  // namespace orvell
