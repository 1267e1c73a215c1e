/*
 * Moves a ball by chained tweens: BulletFly spends one hop, picks a point and starts a move, and
 * the end of that move calls BulletFly again until chainTime runs out and the ball despawns.
 * Damage comes separately, through Hit. The arc effect is a child of the ball for one hop and goes
 * back before the next hop or on despawn.
 */
#include "gameplay/weapons/strikes/tesla_coil_bullet.h"

#include <glm/geometric.hpp>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "foundation/damageable.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "foundation/resolution_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/animation_effect.h"

namespace orvell {
namespace {

const Registered<TeslaCoilBullet> kTeslaCoilBullet;

/// Draws of a far enough point before the ball takes whatever it has.
constexpr int kMostRedraws = 101;

}  // namespace

void TeslaCoilBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("chainTime", chainTime).NotNegative();
}

void TeslaCoilBullet::ShotBullet() { BulletFly(); }

void TeslaCoilBullet::BulletFly() {
  // Tested before a hop is spent: a chainTime of 3 gives three hops, and the fourth call despawns
  // the ball.
  if (chainTime <= 0) {
    Despawn();
    return;
  }
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
  --chainTime;
  const float shortestHop = ResolutionManager::Instance->ScreenHigh() / 3;
  const Vec2 from = Position();
  Vec2 point = Helper::GetRandomPosInScreen();
  for (int redraws = 0; glm::distance(point, from) < shortestHop; ++redraws) {
    // After 101 redraws the last point is kept, though it is too near, so the search cannot hang
    // the frame.
    if (redraws == kMostRedraws) {
      DebugCustom::LogError("Can't get random pos, check logic");
      break;
    }
    point = Helper::GetRandomPosInScreen();
  }
  hopTarget = point;
  const float length = glm::distance(point, from);
  Object().SetLocalRotation(Helper::Get2DAngle(point - from));
  if (hitFx) {
    arc = Helper::SpawnEffect<AnimationEffect>(hitFx, from, &Object(), 1);
    if (arc) {
      arc->Object().SetLocalRotation(0);
      // The arc gets a third of the flight time: 12 units at speed 8 take 1.5 seconds, so it gets
      // 0.5.
      arc->SetPlayTime(length / BulletSpeed() / 3);
    }
  }
  Tweens::Move(Object(), point, Speed{BulletSpeed()}).Eased(Ease::Linear).OnComplete([this] {
    ReturnArc();
    BulletFly();
  });
}

void TeslaCoilBullet::Hit(Damageable& enemy, SceneObject& /*body*/) {
  enemy.TakeDamage(bulletDamage, pushBackForce, nullptr, true, true);
}

void TeslaCoilBullet::PlayFx(Vec2 /*position*/) {}

void TeslaCoilBullet::ReturnArc() {
  // An arc that went back by itself reads as gone, even once another ball has it.
  if (AnimationEffect* own = arc) {
    own->Object().SetParent(nullptr);
    own->Despawn();
  }
  arc = {};
}

void TeslaCoilBullet::Despawn() {
  ReturnArc();
  PlayerBullet::Despawn();
}

}  // namespace orvell
