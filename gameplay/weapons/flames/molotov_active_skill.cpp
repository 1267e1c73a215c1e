/*
 * Throws a volley of bottles one by one around a circle, starting from a random angle. ExcuteSkill
 * resets the count and starts a timer, each tick of ShotBullet throws the next bottle a step
 * further round, and Throw spawns it and sets its landing point. A linked item can add a second
 * bottle on the opposite side.
 */
#include "gameplay/weapons/flames/molotov_active_skill.h"

#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/weapons/flames/molotov_bullet.h"

namespace orvell {
namespace {

const Registered<MolotovActiveSkill> kMolotovActiveSkill;

}  // namespace

void MolotovActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("throwInterval", throwInterval).Positive();
  fields("stepAngle", stepAngle).Positive();
  fields("angleRotate", angleRotate);
}

void MolotovActiveSkill::Dispose() {
  bottles.DespawnAll();
  ActiveSkill::Dispose();
}

void MolotovActiveSkill::ExcuteSkill() {
  const auto start = static_cast<float>(Random::Range(0, 360));
  // So many bottles would go round more than once: they share the circle instead, from now on.
  if (baseBulletNumb > 0 && 360.0F / static_cast<float>(baseBulletNumb) < stepAngle) {
    // With a step of 45 degrees, 10 bottles would need 450, so the step becomes 36.
    stepAngle = 360.0F / static_cast<float>(baseBulletNumb);
  }
  currentBulet = 0;
  StopMiniObserve();
  miniDisposables.emplace(*this);
  // Cool-down reduction also quickens the throws: 0.2 seconds at 25 percent become 0.15.
  miniDisposables->Every(throwInterval * (1 - Player::Instance->CooldownReduction() / 100),
                         [this, start] { ShotBullet(start); });
}

void MolotovActiveSkill::ShotBullet(float angle) {
  // The tick after the last bottle ends the timer; with no bottles to throw, the first one does.
  if (currentBulet >= baseBulletNumb) {
    miniDisposables->Dispose();
    return;
  }
  ++currentBulet;
  const float toward = angle + stepAngle * static_cast<float>(currentBulet);
  Throw(toward);
  if (!hasEquipment) return;
  // The rack's chance, and a second try of it when luck smiles.
  if (Random::Value() < equipmentEffectValue || (Helper::IsLuckApply() && Random::Value() < equipmentEffectValue)) {
    // An extra bottle does not raise currentBulet, so it takes none of the volley's own.
    Throw(toward + 180);
  }
}

void MolotovActiveSkill::Throw(float angle) {
  const Vec2 from = Player::Instance ? Player::Instance->Position() : Position();
  auto* bottle = Helper::SpawnBullet<MolotovBullet>(bulletPrefabs, from);
  if (bottle == nullptr) return;
  bottle->rotateAngle = angleRotate;
  // A Maxdistance of 10 at an area scale of 1.2 puts the landing point 12 units out.
  bottle->tarGetPos = Helper::GetPositionFromAngle(Position(), angle, Maxdistance * baseAreaScale);
  bottles.Add(*bottle);
  InitBullet(*bottle);
}

}  // namespace orvell
