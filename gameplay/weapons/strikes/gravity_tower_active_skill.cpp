/*
 * Places a ring of towers in one call: `ExcuteSkill` settles their number and angles, and
 * `SpawnTower` turns each angle into a point and arms the tower there.
 */
#include "gameplay/weapons/strikes/gravity_tower_active_skill.h"

#include <cmath>

#include "engine/content/checks.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/weapons/strikes/gravity_tower.h"

namespace orvell {
namespace {

const Registered<GravityTowerActiveSkill> kGravityTowerActiveSkill;

}  // namespace

void GravityTowerActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<GravityTower>() != nullptr,
              "bulletPrefabs must name a template with a GravityTower");
}

void GravityTowerActiveSkill::ExcuteSkill() {
  bhNumb = static_cast<float>(baseBulletNumb);
  // Halves go to the even number: 2.5 adds two towers and 3.5 adds four.
  if (hasEquipment) bhNumb += std::nearbyint(equipmentEffectValue);
  const auto start = static_cast<float>(Random::Range(0, 360));
  // Four towers from a start of 30 stand at 30, 120, 210 and 300 degrees. `bhNumb` is a float, so
  // seven are spaced by about 51.4 and not 51; at zero the loop never divides.
  for (int c = 0; static_cast<float>(c) < bhNumb; ++c) SpawnTower(start + 360 / bhNumb * static_cast<float>(c));
}

void GravityTowerActiveSkill::SpawnTower(float angle) {
  // The increase is in percent: a distance of 4 with 25 becomes 5.
  const float radius = Maxdistance * (1 + Player::Instance->AreaEffectIncrease() / 100);
  auto* tower =
      Helper::SpawnBullet<GravityTower>(bulletPrefabs, Helper::GetPositionFromAngle(Position(), angle, radius));
  if (tower != nullptr) InitBullet(*tower);
}

}  // namespace orvell
