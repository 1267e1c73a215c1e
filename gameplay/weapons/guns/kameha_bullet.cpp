#include "gameplay/weapons/guns/kameha_bullet.h"

namespace orvell {
namespace {

const Registered<KamehaBullet> kKamehaBullet;

}  // namespace
}  // namespace orvell
