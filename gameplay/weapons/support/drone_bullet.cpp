#include "gameplay/weapons/support/drone_bullet.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<DroneBullet> kDroneBullet;

// Degrees that the path bends off the straight line, the larger excluded.
constexpr int kLeastBend = 45;
constexpr int kMostBend = 75;

}  // namespace

void DroneBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("fxPrefabs", fxPrefabs);
  fields("warningScale", warningScale).Positive();
}

void DroneBullet::ShotBullet() {
  GiveBackWarning();
  warningIcon = Helper::SpawnEffect(fxPrefabs, tarPos, nullptr, areaScale * warningScale);
  SceneObject& self = Object();
  Tweens::Kill(self);
  const Vec2 from = self.Position();
  const float angle = Helper::Get2DAngle(tarPos - from);
  const float distance = Distance(from, tarPos);
  const float side = Random::Range(0, 2) == 0 ? -1.0F : 1.0F;
  const auto bend = static_cast<float>(Random::Range(kLeastBend, kMostBend));
  // The bend point sees the start and the landing point at a right angle.
  const std::array<Vec2, 2> path{Helper::GetPositionFromAngle(from, angle + bend * side, distance * Helper::Cos(bend)),
                                 tarPos};
  Tweens::FollowPath(self, path, Speed{BulletSpeed()}, true).Eased(Ease::Linear).OnComplete([this] { CastDamage(); });
}

void DroneBullet::CastDamage() {
  const Vec2 position = Position();
  PlayFx(position);
  Helper::CastDamage(position, areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce, nullptr, {}, 0, false,
                     nullptr);
  GiveBackWarning();
  Despawn();
}

void DroneBullet::PlayFx(Vec2 position) {
  // Its art is a world unit across, as an area of 1.
  if (hitFx) Helper::SpawnEffect(hitFx, position, nullptr, fxScale * areaScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
}

void DroneBullet::GiveBackWarning() {
  // Once given back by anyone, the handle reads as empty: the pool may have handed it to another bomb since.
  if (PoolingObject* warning = warningIcon) Helper::Despawn(warning);
  warningIcon = nullptr;
}

void DroneBullet::Despawn() {
  GiveBackWarning();
  PlayerBullet::Despawn();
}

void DroneBullet::OnDisable() {
  GiveBackWarning();
  PlayerBullet::OnDisable();
}

}  // namespace orvell
