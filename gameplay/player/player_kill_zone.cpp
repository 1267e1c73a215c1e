/*
 * Kills an enemy on contact, looking for it up the parents of the collider's object; other
 * contacts do nothing.
 */
#include "gameplay/player/player_kill_zone.h"

#include "engine/physics/collider.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<PlayerKillZone> kPlayerKillZone;

}  // namespace

void PlayerKillZone::OnContactEnter(Collider& other) {
  if (Enemy* enemy = other.Object().GetInParents<Enemy>()) enemy->Die();
}

}  // namespace orvell
