/*
 * Flies a pellet for a fixed time instead of a fixed distance, leaving `maxDistance` unread.
 */
#include "gameplay/weapons/guns/short_gun_bullet.h"

#include "engine/animation/tween.h"

namespace orvell {
namespace {

const Registered<ShortGunBullet> kShortGunBullet;

}  // namespace

void ShortGunBullet::ShotBullet() {
  SceneObject& self = Object();
  Tweens::Kill(self);
  // Half a second at speed 10 ends 5 units away.
  const Vec2 end = self.Position() + self.Up() * (duration * bulletSpeed);
  Tweens::Move(self, end, duration).Eased(Ease::Linear).OnComplete([this] { EndAfterLastWay(); });
}

}  // namespace orvell
