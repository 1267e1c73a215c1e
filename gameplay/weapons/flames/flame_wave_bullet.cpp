/*
 * Starts the usual flight, then sets the wave to half size and has a tween grow it to scale 1.
 */
#include "gameplay/weapons/flames/flame_wave_bullet.h"

#include "engine/animation/tween.h"

namespace orvell {
namespace {

const Registered<FlameWaveBullet> kFlameWaveBullet;

}  // namespace

void FlameWaveBullet::ShotBullet() {
  PlayerBullet::ShotBullet();
  SceneObject& self = Object();
  self.SetLocalScale(0.5F);
  Tweens::Scale(self, 1, 1);
}

}  // namespace orvell
