#pragma once

#include "gameplay/weapons/active_skill.h"
#include "gameplay/weapons/flames/held_bullets.h"

namespace orvell {

class FlameWaveBase;

/// The flame-wave vehicle's own weapon: it spins the vehicle's head without end, and each cool-down sends
/// ceil(duration x hit rate) waves of fire, at least one, from every nozzle, one each 1 / hit rate seconds. Without a
/// head on the vehicle it does nothing.
class FlameWaveActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void Dispose() override;
  void ExcuteSkill() override;
  void OnFrame() override;

  int WaveCount() const { return waveCount; }

  /// Degrees a second.
  float rotateSpeed = 0;

 private:
  /// One wave from every nozzle.
  void Emit();

  Handle<FlameWaveBase> rotateBase;
  /// Waves left in this volley.
  int waveCount = 0;
  HeldBullets waves;
};

}  // namespace orvell
