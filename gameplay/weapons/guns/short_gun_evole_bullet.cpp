/*
 * Registers the evolved slug, whose flight and hits all come from `PlayerBullet`.
 */
#include "gameplay/weapons/guns/short_gun_evole_bullet.h"

namespace orvell {
namespace {

const Registered<ShortGunEvoleBullet> kShortGunEvoleBullet;

}  // namespace
}  // namespace orvell
