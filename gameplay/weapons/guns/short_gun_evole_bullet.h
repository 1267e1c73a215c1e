#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// The evolved shotgun's slug: unlike a pellet it flies the whole distance of a plain projectile.
class ShortGunEvoleBullet : public PlayerBullet {};

}  // namespace orvell
