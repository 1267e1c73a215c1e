/*
 * Moves the object of whatever collider enters to a random spawn place, without checking what kind
 * it is.
 */
#include "gameplay/waves/enemy_respawn_zone.h"

#include "engine/physics/collider.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<EnemyRespawnZone> kEnemyRespawnZone;

}  // namespace

void EnemyRespawnZone::OnContactEnter(Collider& other) { other.Object().SetPosition(Helper::GetRandomSpawnPos()); }

}  // namespace orvell
