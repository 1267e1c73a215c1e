/*
 * Deals contact damage to the vehicle whenever the tImpact countdown, run down by OnUpdate, is at
 * or below zero.
 */
#include "gameplay/enemies/enemy_impact_zone.h"

#include "engine/physics/collider.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<EnemyImpactZone> kEnemyImpactZone;

}  // namespace

void EnemyImpactZone::SetOwner(Enemy& source, float damage, float interval) {
  Owner = &source;
  impactDamage = damage;
  impactInterval = interval;
  tImpact = 0;
}

void EnemyImpactZone::OnContactStay(Collider& other) {
  if (tImpact > 0) return;
  // The collider may sit on a child of the vehicle; contact with anything else leaves the
  // countdown untouched.
  Player* vehicle = other.Object().GetInParents<Player>();
  if (vehicle == nullptr) return;
  vehicle->TakeDamage(impactDamage, Owner.Get());
  tImpact = impactInterval;
}

}  // namespace orvell
