/*
 * Drops every bolt of a volley in the same call, each on a point drawn for itself, so two may land
 * close together. The bolt does its own waiting, falling and striking once it is armed.
 */
#include "gameplay/weapons/strikes/lightning_support_active_skill.h"

#include "engine/content/checks.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/resolution_manager.h"
#include "gameplay/weapons/strikes/lightning_support_bullet.h"

namespace orvell {
namespace {

const Registered<LightningSupportActiveSkill> kLightningSupportActiveSkill;

}  // namespace

void LightningSupportActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<LightningSupportBullet>() != nullptr,
              "bulletPrefabs must name a template with a LightningSupportBullet");
}

void LightningSupportActiveSkill::ExcuteSkill() {
  for (int i = 0; i < baseBulletNumb; ++i) CallLightning();
}

void LightningSupportActiveSkill::CallLightning() {
  const ResolutionManager& view = *ResolutionManager::Instance;
  // Clear of the edges, so that the player sees the strike.
  const Vec2 point{Random::Range(view.ScreenLeftEdge() + 0.5F, view.ScreenRightEdge() + 0.5F),
                   Random::Range(view.ScreenBottomEdge() + 1.5F, view.ScreenTopEdge() - 1.5F)};
  // The bolt starts straight above its point and so falls vertically: with a screen height of 10,
  // a point at y -3 starts it at y 9.
  auto* bolt = Helper::SpawnBullet<LightningSupportBullet>(bulletPrefabs, point + Vec2(0, view.ScreenHigh() + 2));
  if (bolt == nullptr) return;
  // Arming shows the warning ring at `tarPos` at once, so the point must be set before
  // `InitBullet`.
  bolt->tarPos = point;
  // The cast drops the fraction: 2.9 gives two rings.
  if (hasEquipment) bolt->exploseNumb = static_cast<int>(equipmentEffectValue);
  InitBullet(*bolt);
}

}  // namespace orvell
