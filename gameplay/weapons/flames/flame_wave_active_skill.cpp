/*
 * Spins the vehicle's head every frame and, each volley, sends a counted series of waves from the
 * nozzles. Init finds the FlameWaveBase on the current visual, ExcuteSkill works out the count and
 * starts the timer, and Emit spawns the waves. The spin runs between volleys too, as it depends on
 * the frame and not on the cool-down.
 */
#include "gameplay/weapons/flames/flame_wave_active_skill.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/weapons/flames/flame_wave_base.h"
#include "gameplay/weapons/flames/flame_wave_bullet.h"

namespace orvell {
namespace {

const Registered<FlameWaveActiveSkill> kFlameWaveActiveSkill;

/// A duration that is a whole number of periods, give or take rounding, must not count one wave more.
constexpr float kRounding = 1e-4F;

}  // namespace

void FlameWaveActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("rotateSpeed", rotateSpeed).Required();
}

void FlameWaveActiveSkill::Init() {
  // Looked up before the base's Init, which fires the first volley at once; ExcuteSkill gives up
  // without it.
  rotateBase = {};
  if (CarController::Instance) {
    if (const CarVisualize* visual = CarController::Instance->CurrentVisual()) {
      rotateBase = visual->Object().Get<FlameWaveBase>();
    }
  }
  ActiveSkill::Init();
}

void FlameWaveActiveSkill::Dispose() {
  waves.DespawnAll();
  ActiveSkill::Dispose();
}

void FlameWaveActiveSkill::OnFrame() {
  if (!Initilized) return;
  const FlameWaveBase* base = rotateBase.Get();
  if (base == nullptr) return;
  if (SceneObject* head = base->rotationBase.Get()) {
    head->SetLocalRotation(head->LocalRotation() + rotateSpeed * Time::Delta());
  }
}

void FlameWaveActiveSkill::ExcuteSkill() {
  StopMiniObserve();
  if (!rotateBase || baseHitPerSec <= 0) return;
  miniDisposables.emplace(*this);
  // 2.5 seconds at 2 waves a second give 5, and 2.6 seconds give ceil(5.2) = 6.
  waveCount = static_cast<int>(std::ceil(baseDuration * baseHitPerSec - kRounding));
  miniDisposables->Every(1 / baseHitPerSec, [this] {
    Emit();
    // Tested after the wave is sent, so a count of 0 from a zero duration still gives one wave.
    if (waveCount-- <= 1) miniDisposables->Dispose();
  });
}

void FlameWaveActiveSkill::Emit() {
  const FlameWaveBase* base = rotateBase.Get();
  if (base == nullptr) return;
  for (const Handle<SceneObject>& nozzle : base->gunTransform) {
    if (!nozzle) continue;
    auto* wave = Helper::SpawnBullet<FlameWaveBullet>(bulletPrefabs, nozzle->Position(), nozzle->Rotation());
    if (wave == nullptr) continue;
    waves.Add(*wave);
    InitBullet(*wave);
  }
}

}  // namespace orvell
