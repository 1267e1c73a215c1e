/*
 * Breaks a chest on contact or on a weapon's hit: both go through `Hit`, which plays the optional
 * effect, reports the death to the run and despawns the chest.
 */
#include "gameplay/pickups/chest_in_game.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<ChestInGame> kChestInGame;

}  // namespace

void ChestInGame::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("fxChestExplose", fxChestExplose).Optional();
}

void ChestInGame::OnContactEnter(Collider& /*other*/) { Hit(); }

void ChestInGame::Hit() {
  // Two hits in one step break it once.
  if (!IsRunning()) return;
  // Read once, so the effect and the report share one place.
  const Vec2 at = Position();
  if (fxChestExplose) Helper::SpawnEffect(fxChestExplose, at, nullptr);
  GameplayManager::Instance->NormalChestDie(at);
  Despawn();
}

}  // namespace orvell
