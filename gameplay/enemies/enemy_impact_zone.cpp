#include "gameplay/enemies/enemy_impact_zone.h"

#include "engine/physics/collider.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/run_hooks.h"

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
  if (tImpact > 0 || !Owner || other.Object().GetInParents<Player>() == nullptr) return;
  if (const auto& damageVehicle = RunHooks::Get().damageVehicle) damageVehicle(impactDamage, *Owner);
  tImpact = impactInterval;
}

}  // namespace orvell
